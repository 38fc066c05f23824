// The editor's main frame window: full screen, with the main menu and the application-
// workspace background. It owns the three views, brings the display manager up and down with
// itself, and carries out the menu commands.
#pragma once

#include "Tool/cWindow.h"
#include "cBrelMapThumbWindow.h"
#include "cBrelMapWindow.h"
#include "cBrelTileWindow.h"

class cBrelAppWindow : public cWindow {
public:
    cBrelAppWindow();
    ~cBrelAppWindow() override;

    const char* GetClassName() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static bool Register();

    cBrelMapWindow* GetMapWindow() { return &m_MapWindow; }
    cBrelTileWindow* GetTileWindow() { return &m_TileWindow; }
    cBrelMapThumbWindow* GetThumbWindow() { return &m_ThumbWindow; }

    // Opens the files named on the command line, each as OpenFile does.
    void OpenCommandLineFiles();

private:
    bool OnCreate();
    void OnDestroy();
    void OnSize();
    void OnPaint();
    bool OnClose();
    void OnKey();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnMouse();

    void OnMapResize();
    void OnMapLoad();
    void OnMapSave();
    void OnTileLoad();
    void OnHelp();
    void OnAbout();
    void ShowError(const char* text);

    // Loading a named file as the Load commands do, error box included.
    void OpenFile(const char* path);
    void LoadMapFile(const char* path);
    void LoadTileFile(const char* path);
    void OnDropFiles(HDROP drop);

    cBrelMapWindow m_MapWindow;
    cBrelTileWindow m_TileWindow;
    cBrelMapThumbWindow m_ThumbWindow;
};
