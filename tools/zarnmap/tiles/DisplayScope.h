// g_Display brought up without a window, as the editor's main window brings it up for its own:
// the normal cooperative level, the primary surface and a screen-sized system-memory back
// buffer, which fixes the 16-bit pixel layout. Torn down when the scope ends.
#pragma once

class DisplayScope {
public:
    DisplayScope();
    ~DisplayScope();
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

    bool IsUp() const { return m_Up; }

private:
    bool m_Up;
};
