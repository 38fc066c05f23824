/*
 * Creates, binds and releases a window's clipper; g_Display must be initialised before Create, and
 * a repeated Release does nothing.
 */
#include "Tool/graphics/cClipper.h"

#include "Tool/graphics/cDisplay.h"

bool cClipper::Create(HWND window) {
    IDirectDraw7* directDraw = g_Display.GetDirectDraw();
    if (!directDraw) return false;
    if (directDraw->CreateClipper(0, &m_pClipper, nullptr) != DD_OK) return false;
    return m_pClipper->SetHWnd(0, window) == DD_OK;
}

void cClipper::Release() {
    if (!m_pClipper) return;
    m_pClipper->Release();
    m_pClipper = nullptr;
}
