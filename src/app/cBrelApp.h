// The editor's application: registers the window classes, creates the full-screen main window,
// runs the message loop and tears the main window down.
#pragma once

#include "Tool/window/cApp.h"
#include "app/cBrelAppWindow.h"

class cBrelApp : public cApp {
public:
    // The exit code of a run whose main window could not be created.
    static constexpr int kNoMainWindow = 1;

    cBrelApp();
    ~cBrelApp() override;

    int Run(int showCommand) override;
    cBrelAppWindow* GetMainWindow() { return &m_MainWindow; }

private:
    cBrelAppWindow m_MainWindow;
};

extern cBrelApp g_App;
