/*
 * Shows a system cursor as Qt's application-wide override cursor; a number outside the table
 * removes the override, so widgets show their own cursors again.
 */
#include "window/CursorShape.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

struct CursorPair {
    int systemNumber;
    Qt::CursorShape shape;
};

constexpr CursorPair kShapes[] = {
    {32513, Qt::IBeamCursor},
    {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},
    {32649, Qt::PointingHandCursor},
};

}  // namespace

void ShowCursorShape(int systemNumber) {
    if (!qGuiApp) return;
    for (const CursorPair& pair : kShapes) {
        if (pair.systemNumber != systemNumber) continue;
        // Qt stacks override cursors, so an existing one is changed in place instead of adding an
        // entry per call.
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(QCursor(pair.shape));
        else
            QGuiApplication::setOverrideCursor(QCursor(pair.shape));
        return;
    }
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
