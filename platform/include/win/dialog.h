// Dialog templates, the dialog manager and dialog items.
#pragma once
#include "base.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// The first message a dialog procedure receives; lParam carries the initialisation value.
#define WM_INITDIALOG 0x0110

// Dialog styles.
#define DS_SETFONT 0x00000040L
#define DS_MODALFRAME 0x00000080L

// Button styles and notification.
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_TYPEMASK 0x0000000FL
#define BS_PUSHLIKE 0x00001000L
#define BN_CLICKED 0

// A radio button's state: BM_SETCHECK takes it in wParam, BM_GETCHECK returns it.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001

// Static styles.
#define SS_LEFT 0x00000000L
#define SS_ICON 0x00000003L
#define SS_TYPEMASK 0x0000001FL

// Edit styles and notification.
#define ES_LEFT 0x00000000L
#define ES_MULTILINE 0x00000004L
#define ES_AUTOVSCROLL 0x00000040L
#define ES_AUTOHSCROLL 0x00000080L
#define ES_READONLY 0x00000800L
#define ES_NUMBER 0x00002000L
#define EN_CHANGE 0x0300

// Runs a dialog from a template modally: the owner is disabled, the dialog's messages and
// those of every other window are dispatched until the dialog calls EndDialog. Returns the
// value given to EndDialog, or -1 when the dialog cannot be made.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam);
// Makes a modeless dialog from a template and returns its window, or null.
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam);
// Ends a modal dialog with `result`: its window is hidden now and destroyed when the modal
// run returns. A modeless dialog is only hidden; DestroyWindow removes it.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result);

// Turns a rectangle in the dialog's units into pixels of its client area.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);

HWND WINAPI GetDlgItem(HWND dialog, int id);
int WINAPI GetDlgCtrlID(HWND control);
// Copies at most capacity − 1 characters and a terminator; returns the characters copied.
UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int capacity);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);

#define DialogBoxParam DialogBoxParamA
#define CreateDialogParam CreateDialogParamA
#define GetDlgItemText GetDlgItemTextA
#define SetDlgItemText SetDlgItemTextA
