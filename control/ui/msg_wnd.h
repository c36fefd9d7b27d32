// The small window above the input line that shows a short message for a while.
#pragma once

#include "control/ui/popup.h"

namespace kavel {

inline constexpr unsigned briefMsgMs = 200;

class msgWnd : public subBase {
public:
    static constexpr std::size_t maxTextBytes = 200;

    msgWnd();

    bool create(HWND owner) override;

    const std::string& text() const { return text_; }
    // With 0 it stays until it is replaced or closed. False for an empty text, or without a window.
    bool setText(std::string_view text, unsigned milliseconds);

protected:
    Size getClientSize() const override;
    void fitToScreen() override;
    void paintFrame(const Canvas& canvas) override;
    void paintContents(const Canvas& canvas) override;
    void onTimer(UINT_PTR id) override;

private:
    std::string text_;
};

// The one message window. The first call enters it in the table of window objects.
msgWnd& messageWindow();

inline bool showTimedMsg(std::string_view text, unsigned milliseconds = briefMsgMs) {
    return messageWindow().setText(text, milliseconds);
}

} // namespace kavel
