// What the window core asks of a window's on-screen host (the Qt side). The core keeps the
// window's state; the host shows it and reports what the user does through the calls of
// HostEvents.h.
#pragma once

#include <windows.h>

#include "core/WindowBacking.h"

#include <memory>

namespace platform {

struct Window;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Places the host at the window's outer rectangle and sizes its client area.
    virtual void UpdateGeometry() = 0;
    virtual void UpdateVisibility() = 0;
    virtual void UpdateTitle() = 0;
    virtual void UpdateScrollBars() = 0;
    virtual void UpdateMenu() = 0;
    virtual void UpdateEnabled() = 0;
    // Shows the system cursor of this number (IDC_ARROW, IDC_CROSS, ...) over the client area.
    virtual void UpdateCursor(ULONG_PTR) {}
    // Shows a radio button's state.
    virtual void UpdateCheck() {}
    // Takes files dropped on the client area while the window has WS_EX_ACCEPTFILES.
    virtual void UpdateAcceptFiles() {}
    // The client's pixels (core/WindowBacking.h); false when the host shows none.
    virtual bool ClientPixels(PixelImage*) { return false; }
    // Shows the uncovered part of `area` (client coordinates; null = all) of the client pixels.
    virtual void ShowPixels(const RECT*) {}
    // Writes `area` of the client pixels through `draw`, in bands or at once, and shows its
    // uncovered part.
    virtual void DrawClientPixels(const RECT& area, const BandDrawer& draw) {
        draw(area);
        ShowPixels(&area);
    }
    // Restores a maximised or minimised window (SW_RESTORE), minimises it (SW_MINIMIZE,
    // SW_SHOWMINIMIZED) or maximises it (SW_SHOWMAXIMIZED, from SetWindowPlacement) as its
    // caption's buttons do; other commands change nothing here.
    virtual void ShowState(int) {}
    // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINIMIZED, as the window is shown now.
    virtual int ShownState() const { return SW_SHOWNORMAL; }
    virtual void GrabMouse(bool grab) = 0;
    virtual void TakeFocus() = 0;
    virtual bool HasFocus() const = 0;
    // Called as the window goes: the host disappears at once and frees itself safely later.
    virtual void Detach() = 0;
};

// The standard host for a window: a main window with menu bar for a top-level window, a
// captioned sub-window for a child with a caption, a plain area for other children.
std::unique_ptr<WindowHost> CreateStandardHost(Window& window);

}  // namespace platform
