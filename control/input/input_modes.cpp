// The input line of each kind, and the smallest of the methods: a character by its Big5 code.
#include "control/input/cangjie_mode.h"
#include "control/input/phonetic_modes.h"
#include "control/input/phrase_mode.h"

#include <cctype>

namespace kavel {
namespace {

// Once a character is in the line, it has its homophones and near sounds as in Zhuyin.
class Big5CodeMode final : public ZhuyinMode {
public:
    using ZhuyinMode::ZhuyinMode;

    InputKind inputKind() const override { return InputKind::big5Code; }
    int cellsPerKey() const override { return 1; }
    Conversion commitKeys() override {
        return inputBig5Code(std::string(keys())) ? Conversion::done : Conversion::noMatch;
    }

private:
    bool processKey(Keystroke key) override {
        if (key.isEnter())
            resetAndRedraw();
        return kavelIME::processKey(key);
    }
    bool handleCycleKey(Keystroke) override { return false; }
    bool handleOtherKey(Keystroke key) override { return onCodeKey(key); }
    bool lookupKeys(std::string_view keys) override { return std::isxdigit(keys.back()) != 0; }
    std::optional<std::string> isFullCode(std::string_view) override { return std::nullopt; }
    std::string mapKeys(std::string_view) const override { return {}; }
    std::string deriveReading(std::string_view keys) const override { return toUpperAscii(keys); }
};

} // namespace

std::unique_ptr<kavelIME> makeInputLine(InputKind kind, const LineContext& context) {
    switch (kind) {
    case InputKind::pinyin:
        return std::make_unique<PinyinMode>(context);
    case InputKind::cangjie:
        return std::make_unique<CangjieMode>(context);
    case InputKind::phrases:
        return std::make_unique<PhraseMode>(context);
    case InputKind::big5Code:
        return std::make_unique<Big5CodeMode>(context);
    case InputKind::zhuyin:
        break;
    }
    return std::make_unique<ZhuyinMode>(context);
}

} // namespace kavel
