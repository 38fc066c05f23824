// Handing the keyboard between a window that opens over its owner and that owner. A window
// manager would do it; without one nothing else does, so the layer asks for it itself.
#pragma once

#include <windows.h>

class QWidget;

namespace platform {

// The window (a top-level widget just shown) takes the keyboard.
void TakeKeyboard(QWidget* window);

// The owner's window takes the keyboard back; nothing for a null or gone owner.
void ReturnKeyboard(HWND owner);

}  // namespace platform
