// The editor's main frame window: full screen, with the main menu and the application-
// workspace background. It owns the three views, brings the display manager up and down with
// itself, and carries out the menu commands.
#pragma once

#include <string>

#include "Tool/window/cWindow.h"
#include "views/cBrelMapThumbWindow.h"
#include "views/cBrelMapWindow.h"
#include "views/cBrelTileWindow.h"

#include <string>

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

    // Shows the map's file name and unsaved mark in the title, greys Undo and Redo when there
    // is nothing to undo or redo, and Cut, Copy and Delete when nothing is selected. Called
    // after every change of the map's history or the selection.
    void ShowMapState();
    // Greys Paste when the clipboard holds no cells.
    void ShowPasteState();
    // Greys the zoom commands that cannot act at the map view's level and checks Show Grid
    // while the grid is shown. Called after every change of either.
    void ShowViewState();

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
    bool OnMapSave();
    void OnTileLoad();
    void OnHelp();
    void OnAbout();
    void ShowError(const char* text);
    // The box with `detail`, a line that may name a file, on a second line under the text.
    void ShowError(const char* text, const std::string& detail);

    // The Edit menu and the keyboard shortcuts; false for any other command.
    bool OnEditCommand(UINT id);
    void OnUndo();
    void OnRedo();
    void OnExit();
    // The View menu; false for any other command.
    bool OnViewCommand(UINT id);

    // Saving: to a path, with the error box on failure; to the map's own file, through the
    // save dialog when it has none. True when the map was saved.
    bool SaveMapTo(const std::string& path);
    bool SaveMapToItsFile();
    // Asks whether unsaved changes are to be saved first; true when the caller may go on.
    bool ConfirmDiscard();

    // Loading a named file as the Load commands do: load, then every view shows it; or the
    // error box with the file and the reason.
    void OpenFile(const char* path);
    void LoadMapFile(const char* path);
    void LoadTileFile(const char* path);
    void OnDropFiles(HDROP drop);

    cBrelMapWindow m_MapWindow;
    cBrelTileWindow m_TileWindow;
    cBrelMapThumbWindow m_ThumbWindow;
};
