// The editor's main frame window: full screen, with the main menu and the application-
// workspace background; carries out the menu commands.
#pragma once

#include "Tool/cWindow.h"

class cBrelAppWindow : public cWindow {
public:
    cBrelAppWindow();
    ~cBrelAppWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();

private:
    bool OnCreate();
    void OnDestroy();
    void OnSize();
    void OnPaint();
    bool OnClose();
    void OnKey();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnMouse();
};
