/*
 * Gathers the MK_ flags from an event's state; buttons() excludes the button just let go, so a
 * release does not carry that button's flag.
 */
#include "qt/MouseKeys.h"

#include <QMouseEvent>

namespace platform {

WORD MouseKeys(const QSinglePointEvent& event) {
    WORD flags = 0;
    if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

}  // namespace platform
