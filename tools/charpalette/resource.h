// The forms of charpalette and their controls.
#pragma once

#define IDD_PALETTE 100
#define IDC_CATEGORIES 101
#define IDC_NAME 102
#define IDC_GRID 103
#define IDC_CELL 104
#define IDC_ADD_SYMBOL 105
#define IDC_UPDATE 106
#define IDC_ADD_CATEGORY 107
#define IDC_DELETE 108
#define IDC_IMPORT 109

#define IDD_NEW_CATEGORY 200
#define IDC_NEW_NAME 201
