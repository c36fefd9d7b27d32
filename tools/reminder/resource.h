// The form of Reminder and its controls.
#pragma once

#define IDD_REMINDER 100
#define IDC_DAY 101
#define IDC_CALENDAR 102
#define IDC_CHOSEN_DAY 103
#define IDC_NOTE 104
#define IDC_INSERT 105
#define IDC_NOTES 106
#define IDC_DELETE 107
#define IDC_DELAY 108
#define IDC_SLEEP 109
#define IDC_STOP 110
#define IDC_STOP_VENDOR 111
