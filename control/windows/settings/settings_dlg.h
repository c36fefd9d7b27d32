// The settings dialog.
#pragma once

namespace kavel {

enum class SettingsTab { inputMethod, inputWindow };

// Does nothing while the dialog is open.
void openSettingsDlg(SettingsTab tab = SettingsTab::inputMethod);

} // namespace kavel
