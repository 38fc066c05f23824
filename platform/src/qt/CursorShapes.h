// The Qt shapes of the system cursors.
#pragma once

#include <windows.h>

#include <Qt>

namespace platform {

// The shape of the system cursor of this number (IDC_CROSS, ...); the arrow for any other.
Qt::CursorShape CursorShape(ULONG_PTR number);

}  // namespace platform
