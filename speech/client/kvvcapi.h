// kvvcapi: lets any program switch Kavel on and off, and have the control centre read text aloud.
#pragma once

#include <windows.h>

extern "C" {

// Copies the file name of the IME module. Returns its length; 0 when Kavel is not installed.
int WINAPI KVIME_getIMEName(char* buffer, int length);

// Makes Kavel the keyboard of the calling thread. Returns the previous one; null when Kavel is not installed.
HKL KVIME_open();
// Presses Ctrl+Space, if Kavel is the keyboard of the calling thread.
void KVIME_close();

// These do nothing while no control centre runs. A text that comes while another is being spoken stops
// that one instead. Text is Big5, and a character has its lead byte low. The result is always 0.
int WINAPI KVIME_speechText(const char* text);
int WINAPI KVIME_speechInt(int character);
void KVIME_stopSpeech();
void KVIME_speechFromClipboard();

} // extern "C"
