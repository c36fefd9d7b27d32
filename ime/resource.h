// The numbers of the IME module's resources.
#pragma once

#define IDI_IME 256

#define IDS_IME_NAME 256
#define IDS_UI_CLASS 257
#define IDS_COMP_CLASS 258
#define IDS_CAND_CLASS 259
#define IDS_STATUS_CLASS 260
#define IDS_OFF_CARET_CLASS 261
#define IDS_MENU_CLASS 262
