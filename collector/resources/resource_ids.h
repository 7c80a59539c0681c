#pragma once
// Identifiers of the collector's resources and controls, shared by the resource script and the window code.

#ifndef IDC_STATIC
#define IDC_STATIC (-1)  // labels and frames that the code never addresses
#endif

// Templates, icon, bitmap, strings.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDD_SOFTWARE_DETAILS 186
#define IDB_BANNER 200

// Main window (template 102).
#define IDC_EDIT_USER 1003
#define IDC_EDIT_DEPARTMENT 1004
#define IDC_RESULT_LIST 1008
#define IDC_COLLECT_PROGRESS 1009
#define IDC_CHECK 1011
#define IDC_PROGRESS_LABEL 1012
#define IDC_STATUS_TEXT 1013
#define IDC_SAVE_AND_REPORT 1068
#define IDC_UNIT_COMBO 1080
#define IDC_DETAILS 1083
#define IDC_BANNER 1084

// Software details (template 186).
#define IDC_DETAIL_LIST 1086

// About box (template 100).
#define IDC_ABOUT_VERSION 1087

// System menu item of the about box, and the close command of the main window's menu.
#define IDM_ABOUTBOX 0x0010
#define ID_MENU_EXIT 32771
