// Common controls: the status bar.
#pragma once
#include <windows.h>

// A status bar, a child of a top-level window: one line of text (its window text) along the
// bottom of its parent. The layer keeps it below the parent's client area, which is what
// remains above the bar while the bar is shown.
#define STATUSCLASSNAMEA "msctls_statusbar32"
#define STATUSCLASSNAME STATUSCLASSNAMEA

// Registers the common control classes; calling it again does nothing.
void WINAPI InitCommonControls();
