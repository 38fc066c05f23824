// The main window's menu commands: the resize dialog, the three file commands with their
// open and save dialogs, and the help and about boxes.
#include "app/cBrelAppWindow.h"

#include <filesystem>

#include <commdlg.h>

#include "dialogs/cAboutDialog.h"
#include "app/cBrelApp.h"
#include "dialogs/cHelpDialog.h"
#include "dialogs/cNewMapDialog.h"
#include "views/ViewRefresh.h"
#include "dialogs/cResizeMapDialog.h"
#include "Tool/support/LoadReasons.h"
#include "res/ResourceIds.h"

#include <cstring>

namespace {

// Each entry is a label and a pattern, both ended by a zero byte. The list itself ends at an empty
// string, which the literal's own terminator supplies after the last written \0.
constexpr char kMapFilter[] = "All Files(*.*)\0*.*\0Zarn Map File(*.map)\0*.map\0";
constexpr char kTileFilter[] = "All Files(*.*)\0*.*\0Tile Descripter(*.td)\0*.td\0";

// The file-name buffer and the dialog structure one file command builds.
struct sFileRequest {
    // ofn.lpstrFile points at this buffer inside the same object, so a copied request would still
    // refer to the original's path. Build it where it is used and keep it there until the dialog
    // has returned.
    char path[260];
    OPENFILENAME ofn;

    // initialName is copied without a length check, so the caller must pass fewer than 260
    // characters; OnMapSave tests for this before proposing the map's own file.
    sFileRequest(HWND owner, const char* filter, const char* initialName, DWORD flags, const char* defaultExtension) {
        std::memset(path, 0, sizeof(path));
        std::strcpy(path, initialName);
        std::memset(&ofn, 0, sizeof(ofn));
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = filter;
        // The index counts from 1, so 2 preselects the .map or .td pattern, not "All Files".
        ofn.nFilterIndex = 2;
        ofn.lpstrFile = path;
        ofn.nMaxFile = sizeof(path);
        ofn.Flags = flags;
        // With a null extension the dialog appends nothing to a name typed without one; the tile
        // command relies on that, while the map commands pass "map".
        ofn.lpstrDefExt = defaultExtension;
    }
};

}  // namespace

// The dialog starts from the current size, and the change goes through the map's history, so no
// question about unsaved changes comes first. Cancelling leaves before anything is touched.
void cBrelAppWindow::OnMapResize() {
    cResizeMapDialog dialog;
    cTileMap& map = m_MapWindow.GetTileMap();
    dialog.m_Width = map.GetWidth();
    dialog.m_Height = map.GetHeight();
    if (dialog.DoModal(&g_App, IDD_RESIZEMAP, this) != IDOK) return;
    if (m_MapWindow.GetHistory().Resize(dialog.m_Width, dialog.m_Height))
        RefreshViews(*this);
    else
        ShowError("Map cannot be resized.",
                  reasons::ResizeRefused(dialog.m_Width, dialog.m_Height, cTileMap::MinSide, cTileMap::MaxSide));
    ShowMapState();
}

// The map on screen is proposed as the new map's size.
void cBrelAppWindow::OnMapNew() {
    // The question comes before the size dialog: a cancelled or failed save ends the command here
    // with the map as it was.
    if (!ConfirmDiscard()) return;
    cNewMapDialog dialog;
    cTileMap& map = m_MapWindow.GetTileMap();
    dialog.m_Width = map.GetWidth();
    dialog.m_Height = map.GetHeight();
    if (dialog.DoModal(&g_App, IDD_NEWMAP, this) != IDOK) return;
    if (m_MapWindow.GetHistory().NewMap(dialog.m_Width, dialog.m_Height))
        RefreshViews(*this);
    else
        ShowError("Map cannot be created.",
                  reasons::ResizeRefused(dialog.m_Width, dialog.m_Height, cTileMap::MinSide, cTileMap::MaxSide));
    ShowMapState();
}

void cBrelAppWindow::OnMapLoad() {
    if (!ConfirmDiscard()) return;
    sFileRequest request(m_hWnd, kMapFilter, "*.map", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, "map");
    if (GetOpenFileNameA(&request.ofn)) LoadMapFile(request.path);
}

// Replaces the map without asking, so callers run ConfirmDiscard first, as OnMapLoad and OpenFile
// do. The title, the views and the recent list change only after a successful load; a failure
// shows only the error box.
void cBrelAppWindow::LoadMapFile(const char* path) {
    std::string reason;
    if (m_MapWindow.LoadMap(path, reason)) {
        RefreshViews(*this);
        ShowMapState();
        Remember(cRecentFiles::Maps, path);
    } else {
        ShowError("Map could not loaded.", reasons::FileLine(path, reason));
    }
}

// The dialog proposes the file the map belongs to, when it has one that fits the buffer.
bool cBrelAppWindow::OnMapSave() {
    const std::string& current = m_MapWindow.GetHistory().GetPath();
    // The strict comparison leaves room for the terminating zero: a path of 259 characters is
    // proposed, one of 260 falls back to "*.map".
    const bool proposed = !current.empty() && current.size() < sizeof(sFileRequest::path);
    sFileRequest request(m_hWnd, kMapFilter, proposed ? current.c_str() : "*.map", OFN_PATHMUSTEXIST, "map");
    // A cancelled dialog counts as not saved. Through SaveMapToItsFile the false reaches
    // ConfirmDiscard, which then stops the command that would have replaced the map.
    if (!GetSaveFileNameA(&request.ofn)) return false;
    return SaveMapTo(request.path);
}

void cBrelAppWindow::OnTileLoad() {
    sFileRequest request(m_hWnd, kTileFilter, "*.td", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, nullptr);
    if (GetOpenFileNameA(&request.ofn)) LoadTileFile(request.path);
}

void cBrelAppWindow::LoadTileFile(const char* path) {
    std::string reason;
    if (m_TileWindow.LoadTileSet(path, reason)) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        // WriteRecovery stores this path with the recovery copy, and a later run loads the tiles
        // from it. It is made absolute because that run may start in another directory; if that
        // fails, the path is kept as given.
        m_TilesPath = error ? path : absolute.string();
        m_MapWindow.UpdateScrollRanges();
        RefreshViews(*this);
        ShowStatus();
        Remember(cRecentFiles::TileSets, path);
    } else
        ShowError("Tile Descripter could not loaded.", reasons::FileLine(path, reason));
}

void cBrelAppWindow::OnHelp() {
    cHelpDialog dialog;
    dialog.DoModal(&g_App, IDD_HELP, this);
}

void cBrelAppWindow::OnAbout() {
    cAboutDialog dialog;
    dialog.DoModal(&g_App, IDD_ABOUT, this);
}
