// g_Display brought up the way the main window brings it up, for a plain window of the layer
// instead of the editor's: shared by the tests, the benchmarks and the fuzz targets.
#pragma once

#include <windows.h>

namespace test_support {

// A shown top-level window with the given client size, of a class whose procedure leaves
// every message to DefWindowProcA; null when the layer refuses it.
HWND CreatePlainWindow(int clientWidth, int clientHeight);

// Init for the window, the normal cooperative level, then a system-memory back buffer of
// width x height without flipping. Null when every step succeeded, else what failed.
const char* StartDisplay(HWND window, int width, int height);

// Releases the display's surfaces, then its palette and DirectDraw object.
void StopDisplay();

}  // namespace test_support
