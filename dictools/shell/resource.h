// The dialogs that each editor has, and the controls that are the same in both.
#pragma once

#define IDD_EDITOR 100
#define IDC_LIST 101
#define IDC_ADD 102
#define IDC_DELETE 103
#define IDC_MODIFY 104
#define IDC_APPLY 105
#define IDC_IMPORT 106

#define IDD_ENTRY 200
