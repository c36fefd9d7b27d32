// The settings page of the input window's place, size and look. The size, the font and the colour of
// the text are previewed in the window itself.
#pragma once

#include "control/windows/kpad_wnd.h"
#include "control/windows/settings/settings_page.h"

namespace kavel {

class WindowPage final : public SettingsPage {
public:
    explicit WindowPage(PageHost& host);

    void paint(const Canvas& canvas) const override;
    void cancel() override;

private:
    void store() override;
    void followChoices() override;

    void previewSize();
    void previewFace(const LOGFONTW& font);
    void chooseFont();
    void chooseTextColor();
    void chooseBitmap();

    void storeFrame();
    void storeBackground();
    void rememberApplied();

    RadioGroup position_{window_};
    RadioGroup font_{window_};
    TXT_BTN chooseFont_{window_};
    TXT_BTN chooseColor_{window_};
    RadioGroup background_{window_};
    CheckBox ownBackground_{window_};
    TXT_BTN browse_{window_};
    RadioGroup size_{window_};
    CheckBox metal_{window_};
    RadioGroup tone_{window_};
    RadioGroup shape_{window_};

    std::string bitmapPath_;
    PadSize customSize_ = inputWindow().padSize(); // what a preview of the two fixed sizes must not lose
    PadSize appliedSize_;
    COLORREF appliedColor_;
};

} // namespace kavel
