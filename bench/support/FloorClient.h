// The practical floor of a drag frame: a bare X client of the benchmark's own, a window at the
// map view's place that follows the pointer with a 3 x 3 block of 32-pixel tiles over a map of
// tiles and, on each move, draws only the pixels that change (the block's old and new places,
// composed from 32-bit tiles and put to the window in one request) and nothing when the block
// stays on its cells.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "PreviewTrack.h"

class FloorClient {
public:
    FloorClient(int x, int y, int width, int height);
    ~FloorClient();
    FloorClient(const FloorClient&) = delete;
    FloorClient& operator=(const FloorClient&) = delete;

    bool Connected() const { return m_Connection != nullptr; }
    // Puts the window over everything, all of it drawn, or takes it away.
    void Show();
    void Hide();
    // Waits for the server's next motion event on the window and draws what it changes.
    void HandleMove();
    // Returns once the server has handled everything drawn.
    void RoundTrip();

    // Frames put to the window and pixels in them since the last call.
    void TakeCounts(long& frames, long& pixels);

private:
    void Draw(const RECT& area);
    std::uint32_t PixelAt(int x, int y, bool inBlock) const;

    xcb_connection_t* m_Connection = nullptr;
    xcb_window_t m_Window = 0;
    xcb_gcontext_t m_Context = 0;
    int m_Width, m_Height;
    PreviewTrack m_Track;
    int m_BlockLeft = 0, m_BlockTop = 0;  // the block's place, in window pixels
    std::vector<std::uint32_t> m_Tile, m_Brightened, m_Staging;
    long m_Frames = 0, m_Pixels = 0;
};
