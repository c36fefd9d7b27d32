// The exports of glyphswap.dll, which converts text between GB2312 and Big5.
#pragma once

extern "C" {

// Call this once before converting.
void ConvtInit();

// Each appends the converted text, which is as long as `src`, to the text in `dst` and returns 0;
// with a null `dst` it returns that length. A character without a counterpart becomes two blanks.
int GBtoBig5(const char* src, char* dst);
int Big5toGB(const char* src, char* dst);
}
