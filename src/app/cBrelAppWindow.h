// The editor's main frame window: full screen, with the main menu and the application-
// workspace background. It owns the three views, brings the display manager up and down with
// itself, and carries out the menu commands.
#pragma once

#include <string>

#include "Tool/window/cWindow.h"
#include "app/cBrelStatusBar.h"
#include "app/cToolButtons.h"
#include "app/RecoveryFile.h"
#include "app/RecoveryFolder.h"
#include "app/cRecentFiles.h"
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
    // Offers the recovery copies that ended editors left, one box each, oldest first.
    void OfferRecovery();

    // Shows the map's file name and unsaved mark in the title, greys Undo and Redo when there
    // is nothing to undo or redo, and Cut, Copy and Delete when nothing is selected. Called
    // after every change of the map's history or the selection.
    void ShowMapState();
    // Greys Paste when the clipboard holds no cells.
    void ShowPasteState();
    // Greys the zoom commands that cannot act at the map view's level and checks Show Grid
    // while the grid is shown. Called after every change of either.
    void ShowViewState();
    // Shows the pointer's cell, the map's size, the zoom and the palette's block in the status
    // bar. Called whenever one of them may have changed.
    void ShowStatus();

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
    void OnMapNew();
    void OnArrangeViews();
    // The places kept between runs (cBrelAppWindowLayout.cpp).
    void RestoreLayout();
    void SaveLayout();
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
    // The tools (menu, buttons and keys), View > Cell Values and Edit > Cell Value
    // (cBrelAppWindowTools.cpp); false for any other command.
    bool OnToolCommand(UINT id);
    void ChooseTool(eMapTool tool);
    void ShowToolState();
    void OnCellValue();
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
    // A tile set opened without the dialog: its folder becomes the current directory first.
    void OpenTileFile(const std::string& path);
    void LoadMapFile(const char* path);
    void LoadTileFile(const char* path);
    void OnDropFiles(HDROP drop);

    // The recovery copy: written 2 seconds after the last change, and at the latest 30 seconds
    // after the first one it does not hold yet; removed when nothing is unsaved.
    void KeepRecovery();
    void OnTimer(UINT_PTR id);
    void WriteRecovery();
    void DropRecovery();
    bool Recover(const sRecoveryCopy& copy);
    // Map > Recent and Tile > Recent: made at creation, shown anew whenever the lists change;
    // a file loaded or saved goes first in its list. Their commands; false for any other.
    void CreateRecentMenus();
    void ShowRecentFiles();
    void Remember(cRecentFiles::Kind kind, const std::string& path);
    bool OnRecentCommand(UINT id);

    cBrelMapWindow m_MapWindow;
    cBrelTileWindow m_TileWindow;
    cBrelMapThumbWindow m_ThumbWindow;
    cBrelStatusBar m_StatusBar;
    cToolButtons m_ToolButtons;
    std::string m_TilesPath;  // the tile set last loaded, for the recovery copy
    cRecoveryFile m_Recovery;
    bool m_RecoveryDue = false;  // a change the copy does not hold yet
    cRecentFiles m_RecentFiles;
    HMENU m_RecentMenus[cRecentFiles::KindCount] = {};
};
