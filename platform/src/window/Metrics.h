// The sizes of what the Qt hosts really draw around a client area, measured once from Qt.
#pragma once

#include <windows.h>

namespace platform {

struct HostMetrics {
    RECT screen;             // the whole screen
    RECT workArea;           // the screen less what the desktop keeps for itself
    RECT topLevelFrame;      // frame of a decorated top-level window (left, top, right, bottom widths)
    RECT captionedChild;     // frame and caption of a captioned child window
    int menuBar;             // height of a one-line menu bar
    int scrollBar;           // width of a vertical, height of a horizontal scroll bar
    int statusBar;           // height of a status bar with one line of text
};

const HostMetrics& GetHostMetrics();

// The margins between a window's outer rectangle and its client area, scroll bars not counted.
RECT NonClientMargins(DWORD style, DWORD exStyle, bool child, bool menuBar);

}  // namespace platform
