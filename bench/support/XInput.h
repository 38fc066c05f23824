// Pointer input through the X server itself (the XTEST extension), as a person's mouse gives
// it: every program on the display sees the motion and button events the server makes of it.
#pragma once

#include <xcb/xcb.h>

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool Connected() const { return m_Connection != nullptr; }
    // The pointer to screen (x, y); the left button down or up. Sent at once.
    void MoveTo(int x, int y);
    void LeftButton(bool down);
    // Returns once the server has handled everything sent.
    void RoundTrip();

private:
    xcb_connection_t* m_Connection = nullptr;
    xcb_window_t m_Root = 0;
};

// Waits until the X server has handled every request sent on `connection`.
void RoundTrip(xcb_connection_t* connection);
