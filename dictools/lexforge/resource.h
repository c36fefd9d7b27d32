// The controls that only lexforge has.
#pragma once

#include "dictools/shell/resource.h"

#define IDC_LEARN 107
#define IDC_CONVERT 108

#define IDC_SPELLING 301
#define IDC_WORD 302
#define IDC_SPELL 303
#define IDC_SPELLING_LABEL 444
#define IDC_WORD_LABEL 445
