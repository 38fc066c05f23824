// The thumbnail steering the map view: the button going down on a cell centres the map view
// on it, and while the button is held (the thumbnail holds the mouse) the map view follows.
#include "views/cBrelMapThumbWindow.h"

#include "Tool/map/cTileMap.h"
#include "app/cBrelApp.h"

void cBrelMapThumbWindow::OnLButtonDown(int x, int y) {
    if (!HasTiles()) return;
    m_bFollowing = true;
    SetCapture();
    CentreMapViewAt(x, y);
}

void cBrelMapThumbWindow::OnMouseMove(int x, int y) {
    if (m_bFollowing) CentreMapViewAt(x, y);
}

void cBrelMapThumbWindow::OnLButtonUp() {
    if (!m_bFollowing) return;
    m_bFollowing = false;
    ReleaseCapture();
}

// One pixel stands for one cell.
void cBrelMapThumbWindow::CentreMapViewAt(int x, int y) {
    g_App.GetMainWindow()->GetMapWindow()->CentreOn(GetScrollPos(SB_VERT) + y, GetScrollPos(SB_HORZ) + x);
}
