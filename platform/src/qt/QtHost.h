// The Qt side of a window host: what other hosts (children, dialogs, the scripted user) need
// to reach a window's widgets.
#pragma once

#include "window/WindowHost.h"

class QMdiArea;
class QScrollBar;
class QWidget;

namespace platform {

class QtHost : public WindowHost {
public:
    // The widget whose coordinates are the window's client coordinates; children are placed in
    // it and mouse input to the client area arrives there.
    virtual QWidget* ClientWidget() const = 0;
    // The MDI area that captioned children go into, or null when the host has none.
    virtual QMdiArea* ChildArea() const { return nullptr; }
    // The outermost widget (the top-level window, the sub-window, the control).
    virtual QWidget* OuterWidget() const = 0;
    // The standard scroll bar SB_HORZ or SB_VERT, or null.
    virtual QScrollBar* StandardBar(int) const { return nullptr; }
};

// The Qt host of a live window, or null.
QtHost* QtHostOf(HWND window);

}  // namespace platform
