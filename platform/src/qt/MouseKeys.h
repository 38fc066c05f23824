// The platform's MK_ flags of a mouse or wheel event: the buttons held, Shift and Ctrl.
#pragma once

#include <windows.h>

class QSinglePointEvent;

namespace platform {

WORD MouseKeys(const QSinglePointEvent& event);

}  // namespace platform
