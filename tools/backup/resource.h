// The form that safekeep and reinstate share, and its controls.
#pragma once

#define IDD_BACKUP 100
#define IDC_PROMPT 101
#define IDC_LOCATION 102
#define IDC_BROWSE 103
#define IDC_DRIVES 104
#define IDC_FOLDERS 105

#define IDD_NOTICE 200
