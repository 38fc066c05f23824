// Text with a one-pixel shadow below and to the right.
#pragma once

#include <windows.h>

// Leaves the device context with a transparent background and the main text colour.
void DrawShadowText(HDC dc, int x, int y, const char* text, COLORREF colour, COLORREF shadowColour);
