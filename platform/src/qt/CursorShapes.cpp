/*
 * Finds the Qt shape by comparing numbers: the IDC_ constants are small integers cast to pointers,
 * so each is cast back before the comparison.
 */
#include "qt/CursorShapes.h"

namespace platform {

Qt::CursorShape CursorShape(ULONG_PTR number) {
    const struct {
        LPCSTR cursor;
        Qt::CursorShape shape;
    } shapes[] = {{IDC_IBEAM, Qt::IBeamCursor}, {IDC_WAIT, Qt::WaitCursor}, {IDC_CROSS, Qt::CrossCursor},
                  {IDC_NO, Qt::ForbiddenCursor}};
    for (const auto& each : shapes)
        if (reinterpret_cast<ULONG_PTR>(each.cursor) == number) return each.shape;
    return Qt::ArrowCursor;
}

}  // namespace platform
