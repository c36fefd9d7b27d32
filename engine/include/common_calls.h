// The calls that both conversion engines export. kvph.h and kvcj.h each take this file in once, with
// KAVEL_CALL(name) standing for the convention and KVPH_name or KVCJ_name; include one of those.
//
// A call on a line answers status::badHandle for a handle that is not open, and a call that needs the
// tables answers status::unavailable without them. A value in brackets at the end of a comment takes
// the place of the second; "for any line" makes it the answer to a handle that is not open too. Positions are
// bytes from the start of the text shown. The focus is the unit at the cursor, or the last one when the
// cursor is at the end. A text or a list that a call takes may be null, and is then an empty one; so
// may a buffer that it fills, which then gets nothing, and the answer is the same unless a comment says
// otherwise. One thread at a time.

// Set-up: fill a record, open a line, customize, and close the line when done. The first call that
// opens or customizes loads the tables. `messages` holds engineMessageSize.

// These three refuse a record whose `size` is too small with -1.
int KAVEL_CALL(getDefaultKernelConfig)(kernelConfigRec& config);
int KAVEL_CALL(getKernelConfig)(const char* iniFile, kernelConfigRec& config);
int KAVEL_CALL(getKernelConfigFromChain)(kernelConfigRec& config);
// `client` may be null. status::noMemoryForLine when memory runs out.
short KAVEL_CALL(openKavelInputLine)(const kernelConfigRec& config, short& line, char* messages,
                                     kavelApBase* client);
// Loads the user's files. The phonetic engine takes the keyboard method too and answers with the
// `customized` flags; the shape-code engine answers 0.
short KAVEL_CALL(customizeKavelBase)(const kernelConfigRec& config, char* messages);
// 0 or -1.
int KAVEL_CALL(loadUddPhrase)(const char* uddFile);
// Saves what has been learned: learningNotSaved when that fails, and the line is closed all the same.
short KAVEL_CALL(closeKavelInputLine)(short line);

short KAVEL_CALL(isKavelKernelReady)();
short KAVEL_CALL(isKavelInputHandle)(short line);
short KAVEL_CALL(getKavelKernelInfo)(short line, kavelKernelInfo& info);
// `out` holds enginePathSize. The install folder, or the table folder once loading has begun.
char* KAVEL_CALL(getKavelDir)(char* out);
char* KAVEL_CALL(getCustBaseName)(char* out);

// The settings of a line.

// Negative toggles. Answers the line's lineFlags::learning.
short KAVEL_CALL(setLearning)(short line, short on);
// realTimeOn or realTimeOff, which it answers; any other value asks, and gives 1 or 0.
short KAVEL_CALL(setRealTimeMode)(short line, short mode);
// The most bytes that the line holds before its first words are released. [-1 for any line]
short KAVEL_CALL(adjustKavelBufSize)(short line, short bytes);
// At most four environments at once. [-1 for any line]
int KAVEL_CALL(chooseKavelEnv)(short line, unsigned char env);
int KAVEL_CALL(deChooseKavelEnv)(short line, unsigned char env);
// [0 for any line]
int KAVEL_CALL(isKavelEnvChosen)(short line, unsigned char env);
int KAVEL_CALL(getKavelEnvAssign)(short i);
// Either buffer (envNameSize, envTextSize) may be null. 1 when there is such an environment. [0]
int KAVEL_CALL(getKavelEnvName)(unsigned char env, char* name, char* text);

// Editing. The text is converted by the next updateKavelBuffer.

// The character in the low byte, the scan code in the high one.
short KAVEL_CALL(insertAscii)(short line, unsigned key);
short KAVEL_CALL(insertBig5)(short line, unsigned big5);
short KAVEL_CALL(insertString)(short line, const char* text, short length);
// The entries are characters. The shape-code engine makes one unit of the first `count`. The phonetic
// engine takes only the first: with keys, as its main reading; without, as plain text. Answers
// the character that the new unit shows at first. [0]
short KAVEL_CALL(insertBcode)(short line, const B5CAND* candidate, short count);
short KAVEL_CALL(delKavelCursor)(short line);
short KAVEL_CALL(backDelKavelCursor)(short line);
// Repeats the character before the cursor.
short KAVEL_CALL(dupKavelCursor)(short line);
short KAVEL_CALL(clearBuffer)(short line);
// Sets or removes a word break at the cursor.
short KAVEL_CALL(toggleKavelDisconnect)(short line);
// Looks the words from a unit on up again, after a change of the user's dictionary.
short KAVEL_CALL(regetKavelLink)(short line, short unit);
// 1 after a conversion, 0 when there was nothing to do. [0]
short KAVEL_CALL(updateKavelBuffer)(short line);

// A step is one character.
short KAVEL_CALL(moveKavelCursor)(short line, short steps);
short KAVEL_CALL(moveKavelCursorHome)(short line);
// Answers the position. [-1]
short KAVEL_CALL(moveKavelCursorEnd)(short line);
short KAVEL_CALL(locateKavelCursor)(short line, short position);

// Choosing. A fixed character is one that the conversion may not change.

short KAVEL_CALL(stableInsertFocus)(short line, short code, short big5);
// A code for each character of the text; without codes each character takes its own.
short KAVEL_CALL(stableInsertFocusArr)(short line, const short* codes, const char* text);
short KAVEL_CALL(stableModifyFocus)(short line, short code, short big5);
// Fix the word from the focus on; the second puts word breaks around it.
short KAVEL_CALL(stabilizeKavelVoc)(short line, const char* word);
short KAVEL_CALL(stabilizeKavelBreakVoc)(short line, const char* word);
short KAVEL_CALL(stabilizeKavelVocNoLearn)(short line, const char* word);

// The keys kept with a unit (strokesSize). The guessed ones go to the unit after the focus.
short KAVEL_CALL(updateKavelStrokes)(short line, short unit, const char* keys);
short KAVEL_CALL(updateKavelFocusStrokes)(short line, const char* keys);
short KAVEL_CALL(updateKavelGuessStrokes)(short line, const char* keys);
short KAVEL_CALL(getCurrStrokes)(short line, char* out);

// Releasing text: to the client in real-time mode, else to the release buffer.

// Releases the whole line, and leaves it as it is.
short KAVEL_CALL(moveKavelBufToQue)(short line);
// `out` holds releaseBufferSize. 1 when there was text; without `out`, 0, and the text stays.
short KAVEL_CALL(getReleaseBuf)(short line, char* out);

// Reading the line. A buffer for its text or marks holds its maximum length and a NUL.

short KAVEL_CALL(getAuTotal)(short line);
short KAVEL_CALL(kavelPosFromLeftMost)(short line);
short KAVEL_CALL(kavelPosFromRightMost)(short line);
// [0 for any line], both.
short KAVEL_CALL(isKavelBufEmpty)(short line);
short KAVEL_CALL(isInputLineDirty)(short line);
// [0]
short KAVEL_CALL(isKavelNumberPreceding)(short line);
// These answer the number of bytes.
short KAVEL_CALL(getKavelBufWhole)(short line, char* text, char* marks);
short KAVEL_CALL(getKavelBufToCursor)(short line, char* text, char* marks);
// No NUL is written. `mark` receives the character of a name's mark that the cursor splits, or 0.
short KAVEL_CALL(getKavelBufRest)(short line, char* text, char* marks, short& mark);
// Two bytes and no NUL, from the cursor and from the focus. 1 when the cursor is on ASCII, else 2.
short KAVEL_CALL(getFocusDispChar)(short line, char* out);
short KAVEL_CALL(getFocusDispBig5)(short line, char* out);
// Negative for plain text, in the phonetic engine.
short KAVEL_CALL(getFocusIcode11)(short line);

// Words of two characters or more, each with its NUL (wordListSize), and a byte for each
// (maxListedWords); they answer how many. First those that start at the focus, with their sources:
// -1 when it is plain text. Then those that cover it, with the positions at which they start.
short KAVEL_CALL(getFocusVocs)(short line, short& code, char* words, char* sources);
short KAVEL_CALL(getCursorVocs)(short line, short& code, char* words, char* starts);
// The `n` units that end at the focus as a word, and the number of the first. Answers the `known`
// bits, or -1 when there are not so many. Plain text counts too, with the code of its kind and its
// first two bytes, and no dictionary knows a word that holds it.
short KAVEL_CALL(getKavelVocAhead)(short line, short* codes, char* word, short n, short& first);
// Answers how many records it fills.
short KAVEL_CALL(kavelGetAllVocs)(short line, allVocs* out, short max);

// Converts the line and gives its text, and for each word its length (in bytes for ASCII, and a 0
// after the last), its class and its first code; the last two may be null. Bit 0 of `mode` takes
// names apart into their words. Answers the number of words. [0]
short KAVEL_CALL(getBatchResult)(short line, short mode, char* text, char* lengths, unsigned char* classes,
                                 short* codes);
// How the word at a position (negative: at the focus) was chosen. Answers the length of the text
// written. [0 for any line]
short KAVEL_CALL(traceBatchVoc)(short line, char* out, unsigned capacity, unsigned mode, short position);

// The dictionaries. A word has a code for each of its `length` characters; `kind` is userVocKind or
// suppressedVocKind, and any other is refused as a word that cannot be added or deleted.

int KAVEL_CALL(addKavelCustVoc)(const short* codes, const char* word, short length, short kind);
int KAVEL_CALL(delKavelCustVoc)(const short* codes, const char* word, short length, short kind);
int KAVEL_CALL(existKavelMainVoc)(const short* codes, const char* word, short length);
// The `known` bits.
int KAVEL_CALL(existKavelVoc)(const short* codes, const char* word, short length);
// Fills up to maxSameVocRecords and answers the index of the closing one, which holds the total. [-1]
int KAVEL_CALL(getCustIndex)(sameVocIndex* records);
// Word `number` of a key (maxVocLength codes, vocTextSize). Answers its kind, or -1.
int KAVEL_CALL(getCustIndexedVoc)(std::int32_t index, short number, short* codes, char* word);
// `*` and `?` are wild. A `maxZones` of 0 is defaultMaxZones. Answers the number of entries. [-1]
int KAVEL_CALL(getShortHandIndex)(const char* pattern, contPhrZone* zones, short& zoneCount, short maxZones);
// `key` holds shorthandKeySize, `phrase` maxLength and a NUL. Answers the kind of the key. [-1]
int KAVEL_CALL(getIndexedShortHand)(std::int32_t index, char* key, char* phrase, unsigned short maxLength,
                                    short spare);
// [0]
int KAVEL_CALL(saveHeuristic)();
// These append text to a file.
int KAVEL_CALL(dumpCustomBase)(const char* file);
int KAVEL_CALL(dumpHeurBase)(const char* file);

// Codes: places in the engine's table of syllables or of Cangjie key strings. [0] or [null], and
// [noIcode] where the answer is a code.

short KAVEL_CALL(isIcode11)(short code);
short KAVEL_CALL(isSymbolIcode11)(short code);
short KAVEL_CALL(symbolToIcode11)(short key);
// `out` holds codeTextSize.
char* KAVEL_CALL(Icode2strz11)(short code, char* out);
// Up to `max` of the code's characters, from number `start` on. Answers how many.
short KAVEL_CALL(IcodeToBig5s)(short* out, short code, short start, short max);
// The character after `big5` among the first `limit` of the code, going round. In the shape-code
// engine `code` is any character of that code.
short KAVEL_CALL(IcodeToNextBig5)(short code, short big5, short limit);
// Up to maxReadings codes, the main one first; just one in the shape-code engine. Answers how many.
short KAVEL_CALL(big5ToIcodes)(short* out, unsigned short big5);

// The keyboard.

// Whether the key at `position` ends the syllable or the key string.
short KAVEL_CALL(isFullKeyString)(const char* keys, short position);
// The Zhuyin symbols or radicals of the keys (fullKeyTextSize); null when they make none.
char* KAVEL_CALL(keyToFullStrz)(const char* keys, char* out);
// The key that chooses candidate `i`, from 0 to 8.
short KAVEL_CALL(getSelectKeyIndex)(short i);
