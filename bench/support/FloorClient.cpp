/*
 * Draws a tiled floor in an X window of its own and moves a brightened block of tiles over it with
 * the pointer. Show has to come before HandleMove: it maps the window, starts a fresh track and
 * paints the whole floor. HandleMove then waits for one pointer motion, asks the track which
 * rectangle changed and has Draw compose it in the staging buffer and send it. Draw also adds to
 * the frame and pixel counts, which TakeCounts hands over and clears.
 */
#include "FloorClient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "XInput.h"

namespace {

constexpr int kCell = PreviewTrack::kCell;

// A tile of 32-bit pixels, and its block form: each channel raised by a quarter of its range.
std::vector<std::uint32_t> MakeTile(bool brightened) {
    std::vector<std::uint32_t> tile(kCell * kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            std::uint32_t r = 40 + 4 * x, g = 60 + 3 * y, b = 90 + 2 * (x ^ y);
            // Clamped at 255, since a larger sum would carry into the neighbouring channel when
            // the three are packed.
            if (brightened) r = std::min(r + 64, 255u), g = std::min(g + 64, 255u), b = std::min(b + 64, 255u);
            tile[y * kCell + x] = r << 16 | g << 8 | b;
        }
    return tile;
}

}  // namespace

FloorClient::FloorClient(int x, int y, int width, int height)
    : m_Width(width), m_Height(height), m_Track(width, height), m_Tile(MakeTile(false)),
      m_Brightened(MakeTile(true)), m_Staging(static_cast<std::size_t>(width) * height) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that too must be released.
    // m_Connection is set only on success, which is what the destructor tests.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_Connection = connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    m_Window = xcb_generate_id(connection);
    // The values must stand in the order of their mask bits: back pixel, override redirect, event
    // mask. Override redirect keeps the window manager from placing or framing the window.
    const std::uint32_t values[] = {screen->black_pixel, 1,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_POINTER_MOTION |
                                        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_Window, screen->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    m_Context = xcb_generate_id(connection);
    xcb_create_gc(connection, m_Context, m_Window, 0, nullptr);
}

FloorClient::~FloorClient() {
    // Closing the connection also frees the window and the graphics context on the server.
    if (m_Connection) xcb_disconnect(m_Connection);
}

void FloorClient::Show() {
    xcb_map_window(m_Connection, m_Window);
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_Connection, m_Window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    m_Track = PreviewTrack(m_Width, m_Height);
    m_BlockLeft = m_BlockTop = -1000;
    for (int top = 0; top < m_Height; top += kCell) Draw({0, top, m_Width, std::min(top + kCell, m_Height)});
    RoundTrip();
    // The strips just painted are left out of the counts, and events already queued are dropped,
    // so that HandleMove doesn't answer an old one.
    m_Frames = m_Pixels = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_Connection)) std::free(event);
}

void FloorClient::Hide() {
    xcb_unmap_window(m_Connection, m_Window);
    RoundTrip();
}

// Returns after one motion, even one that changes nothing and so draws no frame; other events are
// skipped. A broken connection ends the wait.
void FloorClient::HandleMove() {
    while (xcb_generic_event_t* event = xcb_wait_for_event(m_Connection)) {
        // The top bit only marks events sent by another client, so it is masked off.
        const bool motion = (event->response_type & 0x7F) == XCB_MOTION_NOTIFY;
        int x = 0, y = 0;
        if (motion) {
            const auto* move = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
            x = move->event_x;
            y = move->event_y;
        }
        std::free(event);
        if (!motion) continue;
        RECT changed;
        if (m_Track.MoveTo(x, y, changed)) {
            // Set before Draw, which reads it. A pointer at 5 * kCell + 3 is in cell 5, so the
            // block starts kBlock / 2 cells left of that.
            m_BlockLeft = (x / kCell - PreviewTrack::kBlock / 2) * kCell;
            m_BlockTop = (y / kCell - PreviewTrack::kBlock / 2) * kCell;
            Draw(changed);
        }
        return;
    }
}

void FloorClient::RoundTrip() { ::RoundTrip(m_Connection); }

void FloorClient::TakeCounts(long& frames, long& pixels) {
    frames = m_Frames;
    pixels = m_Pixels;
    m_Frames = m_Pixels = 0;
}

// Each pixel of `area` written once, a tile row at a time, then put to the window.
void FloorClient::Draw(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    std::uint32_t* out = m_Staging.data();
    for (int y = area.top; y < area.bottom; ++y) {
        const bool rowInBlock = y >= m_BlockTop && y < m_BlockTop + PreviewTrack::kBlock * kCell;
        for (int x = area.left; x < area.right;) {
            // A run ends at the next tile edge or the area's edge: from 3 pixels into a tile it is
            // at most kCell - 3 long. HandleMove puts the block on tile edges, so one test holds
            // for the whole run.
            const int run = std::min(kCell - x % kCell, static_cast<int>(area.right) - x);
            const bool inBlock = rowInBlock && x >= m_BlockLeft && x < m_BlockLeft + PreviewTrack::kBlock * kCell;
            std::memcpy(out, (inBlock ? m_Brightened : m_Tile).data() + (y % kCell) * kCell + x % kCell, run * 4);
            out += run;
            x += run;
        }
    }
    // Rows lie in the staging buffer without gaps, width * 4 bytes each, as the server expects for
    // this format.
    xcb_put_image(m_Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_Window, m_Context, static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(height), static_cast<std::int16_t>(area.left),
                  static_cast<std::int16_t>(area.top), 0, 24, static_cast<std::uint32_t>(width * height * 4),
                  reinterpret_cast<const std::uint8_t*>(m_Staging.data()));
    xcb_flush(m_Connection);
    ++m_Frames;
    m_Pixels += static_cast<long>(width) * height;
}
