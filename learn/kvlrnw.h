// kvlrnw.dll, in the Utils folder: teaches the phonetic engine from Big5 text files.
#pragma once

// Runs the learning wizard, modal to the caller's active window. Before it returns, what was learned is
// saved and a running control centre has read it. 1 when it came to a run, else 0.
extern "C" int kavelAutoLearn();
