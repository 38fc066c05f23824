/*
 * Works out the place of a maximised child by proposing one through WM_GETMINMAXINFO and taking
 * the window's answer, with or without its frame.
 */
#include "window/MaximizedPlace.h"

#include "window/Layout.h"
#include "window/Messages.h"

namespace platform {

RECT MaximizedOuter(Window& child, SIZE area) {
    const RECT margins = WindowMargins(child);
    MINMAXINFO info{};
    // With margins {4, 23, 4, 4} and an area of 600 by 400, the proposal is (-4, -23) and 608 by
    // 427.
    info.ptMaxPosition = {-margins.left, -margins.top};
    info.ptMaxSize = {area.cx + margins.left + margins.right, area.cy + margins.top + margins.bottom};
    SendToWindow(child, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
            info.ptMaxPosition.y + info.ptMaxSize.y};
}

bool MaximizedClientFrame(HWND handle, SIZE area, RECT* frame) {
    Window* child = FindWindow(handle);
    if (!child || !child->IsChild() || !frame) return false;
    const RECT outer = MaximizedOuter(*child, area);
    // The handler of WM_GETMINMAXINFO may have destroyed the child.
    if (!(child = FindWindow(handle))) return false;
    const RECT margins = WindowMargins(*child);
    *frame = {outer.left + margins.left, outer.top + margins.top, outer.right - margins.right,
              outer.bottom - margins.bottom};
    return true;
}

}  // namespace platform
