// Base of the editor's dialogs: runs a dialog template of the program's resources modally or
// modeless, binds the dialog window to the object through its user-data slot, routes every
// message of the dialog to the virtual DlgProc, and reads and writes dialog items.
#pragma once

#include "Tool/window/cWindow.h"

class cApp;

class cDialog : public cWindow {
public:
    cDialog();
    ~cDialog() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual BOOL DlgProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Returns the value given to End, or the platform's failure result (-1).
    INT_PTR DoModal(cApp* app, int templateNumber, cWindow* parent);
    bool CreateModeless(cApp* app, int templateNumber, cWindow* parent);
    static INT_PTR CALLBACK StaticDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL End(INT_PTR result);
    UINT GetItemText(int id, char* buffer, int capacity);
    bool SetItemText(int id, const char* text);
    int GetItemInt(int id);
    bool SetItemInt(int id, int value);
};
