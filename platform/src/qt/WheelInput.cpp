#include "qt/WheelInput.h"

#include "qt/MouseKeys.h"
#include "window/HostEvents.h"

#include <QWheelEvent>

namespace platform {

// Qt counts a notch as 120 eighths of a degree, as the platform does, but takes a turn to
// the left as positive where the platform takes one to the right.
void PostWheel(HWND window, const QWheelEvent& event, POINT client) {
    ClientToScreen(window, &client);
    const LPARAM position = MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(client.x)),
                                       static_cast<WORD>(static_cast<SHORT>(client.y)));
    const WORD keys = MouseKeys(event);
    const int vertical = event.angleDelta().y();
    const int horizontal = -event.angleDelta().x();
    if (vertical) PostInput(window, WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(vertical)), position);
    if (horizontal) PostInput(window, WM_MOUSEHWHEEL, MAKEWPARAM(keys, static_cast<WORD>(horizontal)), position);
}

}  // namespace platform
