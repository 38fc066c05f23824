/*
 * Draws the string twice, the shadow first, so that the main text covers it where they overlap.
 */
#include "Tool/graphics/DrawShadowText.h"

void DrawShadowText(HDC dc, int x, int y, const char* text, COLORREF colour, COLORREF shadowColour) {
    const int length = lstrlenA(text);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, shadowColour);
    TextOutA(dc, x + 1, y + 1, text, length);
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text, length);
}
