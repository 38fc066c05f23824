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
    // Takes files dropped on the client area while the window has WS_EX_ACCEPTFILES.
    virtual void UpdateAcceptFiles() {}
    // The client's pixels (core/WindowBacking.h); false when the host shows none.
    virtual bool ClientPixels(PixelBuffer*) { return false; }
    // Shows the uncovered part of `area` (client coordinates; null = all) of the client pixels.
    virtual void ShowPixels(const RECT*) {}
    // Writes the uncovered parts of `area` through `draw` and shows them.
    virtual void DrawClientPixels(const RECT&, const PartDrawer&) {}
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
