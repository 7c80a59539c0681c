#pragma once
// Identifiers of the tray agent's resources and controls, shared by the resource script and the window code.

// Templates, strings, icon, menu.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDR_TRAY_MENU 130
#define IDD_EXIT_PASSWORD 139

// Exit-password dialog (template 139). The label has an identifier of its own, so that no control of the
// agent's dialogs looks like the text of a message box (0xFFFF) to a test driver.
#define IDC_PASSWORD 1000
#define IDC_PASSWORD_LABEL 1001

// About box (template 100).
#define IDC_ABOUT_ICON 1002
#define IDC_ABOUT_VERSION 1003
#define IDC_ABOUT_TEXT 1004

// The about item of the main window's system menu, and the "退出" item of the notification-area menu.
#define IDM_ABOUTBOX 0x0010
#define ID_TRAY_EXIT 32771
