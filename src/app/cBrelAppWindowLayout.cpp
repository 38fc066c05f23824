// The places of the main window and the views kept between runs (ViewLayout.h): taken back
// as the main window is created, when they fit the screen, and written as it goes.
#include "app/cBrelAppWindow.h"

#include "app/ViewLayout.h"

namespace {

WINDOWPLACEMENT PlacementOf(HWND window) {
    WINDOWPLACEMENT place{};
    place.length = sizeof(place);
    GetWindowPlacement(window, &place);
    return place;
}

}  // namespace

// A main window kept maximised is left as created, full screen, which shows it maximised.
void cBrelAppWindow::RestoreLayout() {
    sViewLayout layout;
    const std::string path = ViewLayoutPath();
    if (path.empty() || !ReadViewLayout(path, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), layout))
        return;
    if (layout.main.showCmd == SW_SHOWNORMAL) SetWindowPlacement(m_hWnd, &layout.main);
    SetWindowPlacement(m_MapWindow.GetHandle(), &layout.map);
    SetWindowPlacement(m_ThumbWindow.GetHandle(), &layout.thumb);
    SetWindowPlacement(m_TileWindow.GetHandle(), &layout.tile);
}

// Nothing can be told to the user as the editor ends: a layout that cannot be written is lost.
void cBrelAppWindow::SaveLayout() {
    const std::string path = ViewLayoutPath();
    if (path.empty()) return;
    const sViewLayout layout{PlacementOf(m_hWnd), PlacementOf(m_MapWindow.GetHandle()),
                             PlacementOf(m_ThumbWindow.GetHandle()), PlacementOf(m_TileWindow.GetHandle())};
    std::string reason;
    WriteViewLayout(path, layout, reason);
}
