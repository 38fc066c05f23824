// The main window's Edit menu and keyboard shortcuts: undo and redo of the map's history, the
// map view's cell commands (cut, copy, paste, delete, select all, Escape's clearing of the
// selection), the title with the map's file and its unsaved mark, and the shortcut commands.
#include "app/cBrelAppWindow.h"

#include "views/ViewRefresh.h"
#include "edit/CellClipboard.h"
#include "res/MenuIds.h"

namespace {

constexpr char kProgramTitle[] = "Zarn Map Editor";

// "first.map* - Zarn Map Editor"; a map that belongs to no file is "Untitled" once it has
// changes, and shows the program's name only while it has none.
std::string MapTitle(const std::string& path, bool modified) {
    if (path.empty() && !modified) return kProgramTitle;
    const std::string name = path.empty() ? "Untitled" : path.substr(path.rfind('/') + 1);
    return name + (modified ? "* - " : " - ") + kProgramTitle;
}

UINT MenuState(bool enabled) { return MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED); }

}  // namespace

// Both come from the menu (high word 0) and from the accelerators (high word 1).
bool cBrelAppWindow::OnEditCommand(UINT id) {
    switch (id) {
    case ID_EDIT_UNDO: OnUndo(); return true;
    case ID_EDIT_REDO: OnRedo(); return true;
    case ID_KEY_MAP_LOAD: OnMapLoad(); return true;
    case ID_KEY_MAP_SAVE: SaveMapToItsFile(); return true;
    case ID_KEY_MAP_SAVE_AS: OnMapSave(); return true;
    case ID_KEY_TILE_LOAD: OnTileLoad(); return true;
    case ID_KEY_EXIT: OnExit(); return true;
    case ID_EDIT_CUT: m_MapWindow.CutSelection(); return true;
    case ID_EDIT_COPY: m_MapWindow.CopySelection(); return true;
    case ID_EDIT_PASTE: m_MapWindow.PasteAsStamp(); return true;
    case ID_EDIT_DELETE: m_MapWindow.DeleteSelection(); return true;
    case ID_EDIT_SELECT_ALL: m_MapWindow.SelectAll(); return true;
    case ID_KEY_SELECT_NONE: m_MapWindow.ClearSelection(); return true;
    case ID_MAP_NEW: OnMapNew(); return true;
    case ID_VIEW_ARRANGE: OnArrangeViews(); return true;
    default: return false;
    }
}

void cBrelAppWindow::OnUndo() {
    if (m_MapWindow.GetHistory().Undo()) RefreshViews(*this);
    ShowMapState();
}

void cBrelAppWindow::OnRedo() {
    if (m_MapWindow.GetHistory().Redo()) RefreshViews(*this);
    ShowMapState();
}

void cBrelAppWindow::OnExit() {
    if (ConfirmDiscard()) PostQuitMessage(0);
}

void cBrelAppWindow::ShowMapState() {
    const cMapHistory& history = m_MapWindow.GetHistory();
    SetWindowTextA(m_hWnd, MapTitle(history.GetPath(), history.IsModified()).c_str());
    HMENU menu = GetMenu(m_hWnd);
    EnableMenuItem(menu, ID_EDIT_UNDO, MenuState(history.CanUndo()));
    EnableMenuItem(menu, ID_EDIT_REDO, MenuState(history.CanRedo()));
    const bool selected = m_MapWindow.HasSelection();
    EnableMenuItem(menu, ID_EDIT_CUT, MenuState(selected));
    EnableMenuItem(menu, ID_EDIT_COPY, MenuState(selected));
    EnableMenuItem(menu, ID_EDIT_DELETE, MenuState(selected));
    ShowStatus();
    KeepRecovery();
}

// Paste acts on cells on the clipboard, which another program may have changed at any time:
// asking the clipboard costs a round trip to the desktop, so it is asked when a menu opens.
void cBrelAppWindow::ShowPasteState() {
    EnableMenuItem(GetMenu(m_hWnd), ID_EDIT_PASTE, MenuState(ClipboardHoldsCells()));
}

void cBrelAppWindow::ShowStatus() {
    sStatus status;
    status.hasCell = m_MapWindow.GetCellUnderPointer(status.cell);
    const cTileMap& map = m_MapWindow.GetTileMap();
    if (status.hasCell) map.GetCell(status.cell.y, status.cell.x, status.content);
    status.mapWidth = map.GetWidth();
    status.mapHeight = map.GetHeight();
    status.zoom = m_MapWindow.GetZoomText();
    const cRect block = m_MapWindow.GetStampCells();
    status.blockWidth = block.Width();
    status.blockHeight = block.Height();
    status.tool = m_MapWindow.GetTool();
    status.valueBrush = m_MapWindow.GetValueBrush();
    m_StatusBar.Show(status);
}
