// The speaker: a hidden window that plays the queue from its messages, and ends itself when all is said.
// A process has at most one.
#pragma once

#include "speech/kvvc32.h"
#include "speech/playback/recorded_voice.h"

#include <functional>

namespace kavel::speech {

// The wParam of a WM_COMMAND to a speaker. With `speak`, lParam points to a text of the same process.
enum class SpeakerCommand { endSpeech = 13, endPause = 14, speak = 30 };

// Puts a text into the queue of the speaker.
using TextSpeaker = std::function<void(std::string_view text)>;

// To the speaker of any process. 0 when there is none.
int commandAnySpeaker(SpeakerCommand command);

bool hasSpeaker();

// Without a speaker of its own, a process adds its text to the speech of another. False when there is
// none that takes it.
bool joinOtherSpeaker(std::string_view text);

// While this process speaks, or the speaker that took its text still does.
bool isSpeechGoingOn();

// The settings are read as it plays, and must outlive it.
SpeechError createSpeakerWindow(RecordedVoice voice, const VoiceSettings& settings, TextSpeaker speakText);

// The records of one chunk of text.
void queueSyllables(std::span<const phoneticRecord> records);

// Plays what has been queued, unless that is under way. With nothing to play, or on an error, it closes
// the speaker.
SpeechError startSpeaking();

// Closes the speaker, if there is one, and sends the end-of-speech notice in any case.
void endSpeech();

// For a process that is ending: its device can no longer be closed safely, so only the notice is sent.
void abandonSpeaker();

} // namespace kavel::speech
