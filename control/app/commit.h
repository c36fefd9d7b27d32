// The one way by which text reaches the application.
#pragma once

#include "engine/include/records.h"
#include "support/protocol/text_record.h"

namespace kavel {

// Converts Big5 text by the output code and has the IME module deliver it.
void commitTextToFocus(std::string_view text, Backslash backslash = Backslash::literal);

// Collects the text that an engine releases, and commits it.
class imeApBase final : public kavelApBase {
public:
    int sendKey(short value, short code, short last) override;
    void shareCpuTime() override {}

private:
    std::string released_;
};

} // namespace kavel
