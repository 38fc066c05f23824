/*
 * Brings the display up step by step, stopping at the first failure, and releases it even when a
 * step failed.
 */
#include "DisplayScope.h"

#include <windows.h>

#include "Tool/graphics/cDisplay.h"

DisplayScope::DisplayScope()
    : m_Up(g_Display.Init(nullptr) && g_Display.SetCooperativeLevel(DDSCL_NORMAL) &&
           g_Display.CreateSurfaces(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), false)) {}

DisplayScope::~DisplayScope() {
    g_Display.ReleaseSurfaces();
    g_Display.Release();
}
