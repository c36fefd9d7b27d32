// Which syllables make a word, and how their tones change beside one another.
#pragma once

#include "speech/analysis/phonetic_record.h"

namespace kavel::speech {

// Makes the records one word. Of its third tones in a row every second one changes, counted from the end.
void setWordFlags(RecordSpan word, ToneChange toneChange);

// 一 and 不 take the second tone before a fourth, and the fourth before any other.
Pcode14 toneBeforeNext(Pcode14 code, Pcode14 next);

// Cuts a run of numerals, two bytes for each record, into the words in which people say it.
void readNumeralRun(std::string_view numerals, RecordSpan records, ToneChange toneChange);

// Joins a neutral tone to the word before it, and changes third tones where two words meet.
void changeTonesAcrossWords(RecordSpan records, ToneChange toneChange);

// Joins each run of one-syllable words into one.
void markPhrases(RecordSpan records, ToneChange toneChange);

} // namespace kavel::speech
