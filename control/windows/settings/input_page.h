// The settings page of the input method and its keyboard.
#pragma once

#include "control/windows/settings/settings_page.h"

namespace kavel {

class InputPage final : public SettingsPage {
public:
    explicit InputPage(PageHost& host);

    void paint(const Canvas& canvas) const override;

private:
    void store() override;
    void followChoices() override;

    RadioGroup method_{window_};
    RadioGroup layout_{window_};
    TXT_BTN defineLayout_{window_};
    RadioGroup pinyin_{window_};
    CheckBox autoPhrase_{window_};
    RadioGroup keyMap_{window_};
    RadioGroup spaceKey_{window_};
};

} // namespace kavel
