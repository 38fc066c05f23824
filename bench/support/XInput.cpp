/*
 * Queues fake pointer events on a connection of its own and flushes each one, since xcb otherwise
 * holds requests in its buffer.
 */
#include "XInput.h"

#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>

void RoundTrip(xcb_connection_t* connection) {
    // The server answers requests in order, so this reply proves that all earlier ones were
    // handled.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

XInput::XInput() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, which still has to be disconnected;
    // m_Connection then stays null.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_Connection = connection;
    m_Root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

XInput::~XInput() {
    if (m_Connection) xcb_disconnect(m_Connection);
}

void XInput::MoveTo(int x, int y) {
    xcb_test_fake_input(m_Connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_Root, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    xcb_flush(m_Connection);
}

void XInput::LeftButton(bool down) {
    xcb_test_fake_input(m_Connection, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_flush(m_Connection);
}

void XInput::RoundTrip() { ::RoundTrip(m_Connection); }
