// g_Display brought up the way the main window brings it up, on an emulated screen of a chosen
// size, for one plain view window; taken down again when the scene ends.
#pragma once

#include <windows.h>

class DisplayScene {
public:
    DisplayScene(int screenWidth, int screenHeight, int viewWidth, int viewHeight);
    ~DisplayScene();
    DisplayScene(const DisplayScene&) = delete;
    DisplayScene& operator=(const DisplayScene&) = delete;

    // The view window, with the client size asked for.
    HWND View() const { return m_View; }

private:
    HWND m_View;
};
