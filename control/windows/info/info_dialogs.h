// The dialogs that only inform. Each returns at once, and has the keys until it is closed.
#pragma once

namespace kavel {

// The about panel.
void openWebLinkPanel();
// The voice files are missing.
void showSpeechMissingDlg();

} // namespace kavel
