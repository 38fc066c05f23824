// The main window's View menu: the map view's zoom and grid, from the menu and from the keys.
#include "app/cBrelAppWindow.h"

#include "res/MenuIds.h"

namespace {

UINT MenuState(bool enabled) { return MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED); }

}  // namespace

// Levels fall as the view zooms in, so Zoom In asks for level - 1 and Zoom Out for level + 1.
// False tells the caller that the command belongs to another handler.
bool cBrelAppWindow::OnViewCommand(UINT id) {
    const int level = m_MapWindow.GetZoom().GetLevel();
    switch (id) {
    case ID_VIEW_ZOOM_IN: m_MapWindow.Zoom(level - 1); return true;
    case ID_VIEW_ZOOM_OUT: m_MapWindow.Zoom(level + 1); return true;
    case ID_VIEW_ACTUAL_SIZE: m_MapWindow.Zoom(cMapZoom::ActualLevel); return true;
    case ID_VIEW_FIT_MAP: m_MapWindow.FitMap(); return true;
    case ID_VIEW_SHOW_GRID: m_MapWindow.ShowGrid(!m_MapWindow.IsGridShown()); return true;
    default: return false;
    }
}

// Works from the menu bar's handle: by command, Windows also finds items inside the pop-ups.
// Actual Size is greyed at its own level, where choosing it would change nothing.
void cBrelAppWindow::ShowViewState() {
    const cMapZoom& zoom = m_MapWindow.GetZoom();
    HMENU menu = GetMenu(m_hWnd);
    EnableMenuItem(menu, ID_VIEW_ZOOM_IN, MenuState(zoom.CanZoomIn()));
    EnableMenuItem(menu, ID_VIEW_ZOOM_OUT, MenuState(zoom.CanZoomOut()));
    EnableMenuItem(menu, ID_VIEW_ACTUAL_SIZE, MenuState(zoom.GetLevel() != cMapZoom::ActualLevel));
    CheckMenuItem(menu, ID_VIEW_SHOW_GRID, MF_BYCOMMAND | (m_MapWindow.IsGridShown() ? MF_CHECKED : MF_UNCHECKED));
}
