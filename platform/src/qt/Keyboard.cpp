/*
 * Activates top-level windows; an owner's handle is first traced through its host to the top-level
 * widget around it.
 */
#include "qt/Keyboard.h"

#include "qt/QtHost.h"

#include <QWidget>

namespace platform {

void TakeKeyboard(QWidget* window) {
    if (window) window->activateWindow();
}

void ReturnKeyboard(HWND owner) {
    if (QtHost* host = QtHostOf(owner); host && host->OuterWidget()) TakeKeyboard(host->OuterWidget()->window());
}

}  // namespace platform
