// The controls of wordforge's entry dialog.
#pragma once

#include "dictools/shell/resource.h"

#define IDC_KEY 201
#define IDC_PHRASE 202
#define IDC_KEY_LABEL 300
#define IDC_PHRASE_LABEL 301
