// The wizard's dialogs and their controls.
#pragma once

#define IDD_WIZARD 1200
#define IDC_FILE_NAME 101
#define IDC_BROWSE 102
#define IDC_PROMPT 200
#define IDC_INTRODUCTION1 201
#define IDC_INTRODUCTION2 204
#define IDC_INTRODUCTION3 202
#define IDC_INTRODUCTION4 203

#define IDD_PROGRESS 1202
#define IDC_BAR 1100
