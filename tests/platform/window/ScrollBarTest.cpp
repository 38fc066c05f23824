/*
 * Checks the standard scroll bars of a window: how positions are clamped, how the bars take room
 * from the client area, and which messages mouse work on them sends. Each test sets a bar through
 * SetBar, then reads it back or works it with the mouse helpers and looks up the resulting
 * messages in the fixture's shared log. Creating a window and changing its bars also fill that
 * log, so tests that count messages clear it once the setup is done. The bar never follows the
 * mouse on its own here, as no test procedure sets a position in answer to a message.
 */
#include "WindowFixture.h"

using testing_window::ClickScrollBar;
using testing_window::DragThumb;
using testing_window::PumpMessages;
using testing_window::ScrollPart;

namespace {

constexpr DWORD kScrolled = WindowTest::kCaptioned | WS_HSCROLL | WS_VSCROLL;

// Range, page and position go in together, so the position is clamped against the new range and
// page. The result is the position after clamping, not the one asked for.
int SetBar(HWND window, int bar, int min, int max, UINT page, int pos) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, page, pos, 0};
    return SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

class ScrollBarTest : public WindowTest {
protected:
    // A captioned child with both bars, one of them set up, and the log cleared.
    HWND ScrolledChild(int bar, int min, int max, UINT page, int pos) {
        // The child is not kept in windows_; it goes when TearDown destroys its parent. Pumping
        // before the log is cleared keeps messages still queued by the setup from turning up in
        // the test.
        HWND window = CreateChild(CreateTopLevel(600, 400), kScrolled, 300, 200);
        SetBar(window, bar, min, max, page, pos);
        PumpMessages();
        Log().clear();
        return window;
    }
};

TEST_F(ScrollBarTest, PositionsAreClampedToRangeAndPage) {
    struct Case {
        int min, max;
        UINT page;
        int pos, expected;
    };
    // The highest position is max - (page - 1), or max without a page: 99 - 9 = 90, and 50 - 19 =
    // 31. A page of 50 on 0..9 is cut to the ten positions there are, which leaves only 0.
    const Case cases[] = {
        {0, 99, 10, 95, 90},    // the page's last line sits on max
        {0, 99, 10, -5, 0},
        {0, 99, 0, 150, 99},    // no page: max itself is reachable
        {0, 99, 1, 150, 99},
        {10, 20, 5, 0, 10},
        {0, 9, 50, 3, 0},       // page larger than the range
        {-50, 50, 20, 100, 31},
    };
    HWND parent = CreateTopLevel(600, 400);
    HWND window = CreateChild(parent, kScrolled, 200, 100);
    for (const Case& each : cases) {
        EXPECT_EQ(SetBar(window, SB_HORZ, each.min, each.max, each.page, each.pos), each.expected)
            << each.min << ".." << each.max << " page " << each.page << " pos " << each.pos;
        EXPECT_EQ(GetScrollPos(window, SB_HORZ), each.expected);
    }
    // All cases share one window, so the bar still holds the values of the last one.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &info));
    EXPECT_EQ(info.nMin, -50);
    EXPECT_EQ(info.nMax, 50);
    EXPECT_EQ(info.nPage, 20u);
    EXPECT_EQ(info.nTrackPos, 31) << "outside a drag the track position is the position";
    // The structure is seven four-byte fields, 28 bytes, so 48 fits no known layout and the call
    // must refuse it.
    info.cbSize = 48;
    EXPECT_FALSE(GetScrollInfo(window, SB_HORZ, &info));
}

TEST_F(ScrollBarTest, BarsTakeRoomAndHideWhenThePageCoversTheRange) {
    HWND parent = CreateTopLevel(600, 400);
    HWND window = CreateChild(parent, kScrolled, 200, 100);
    // CreateChild sizes the window with AdjustWindowRectEx, which leaves scroll bars out, so they
    // are taken from the 200 by 100 asked for. This one metric also serves as the height of the
    // horizontal bar.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200 - bar) << "the bars come out of the client area";
    EXPECT_EQ(client.bottom, 100 - bar);

    Log().clear();
    // A page of 100 covers all of 0..99, so the vertical bar goes and the width grows back to 200.
    // The horizontal bar stays, so the height does not change.
    SetBar(window, SB_VERT, 0, 99, 100, 0);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200);
    ASSERT_EQ(Messages(WM_SIZE, window).size(), 1u);
    EXPECT_EQ(Messages(WM_SIZE, window)[0].lParam, MAKELPARAM(200, 100 - bar));

    SetBar(window, SB_VERT, 0, 99, 99, 0);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200 - bar) << "one line left to scroll shows the bar again";
    // The log was not cleared in between, so this counts the hiding and the showing.
    EXPECT_EQ(Messages(WM_SIZE, window).size(), 2u);
}

TEST_F(ScrollBarTest, WorkingABarSendsItsCodesAndTheBarWaitsForTheProgram) {
    // Position 40 lies well inside 0..90, so a line or a page has room in both directions.
    HWND window = ScrolledChild(SB_HORZ, 0, 99, 10, 40);
    ASSERT_TRUE(ClickScrollBar(window, SB_HORZ, ScrollPart::LineDown));
    ASSERT_TRUE(ClickScrollBar(window, SB_HORZ, ScrollPart::LineUp));
    ASSERT_TRUE(ClickScrollBar(window, SB_HORZ, ScrollPart::PageDown));
    ASSERT_TRUE(ClickScrollBar(window, SB_HORZ, ScrollPart::PageUp));
    std::vector<WORD> codes;
    for (const RecordedMessage& each : Messages(WM_HSCROLL, window)) codes.push_back(LOWORD(each.wParam));
    EXPECT_EQ(codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL,
                                        SB_PAGEUP, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(window, SB_HORZ), 40) << "nothing moves the bar but the program";
    EXPECT_TRUE(Messages(WM_VSCROLL).empty());
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenReportsTheDropPosition) {
    HWND window = ScrolledChild(SB_VERT, 0, 20, 5, 0);
    int trackedDuringDrag = -1;
    // The track position differs from the position only while the drag runs, so it has to be read
    // from inside the message. Returning false lets default processing go on. The lambda refers to
    // locals of this test; TearDown clears it before destroying the windows, whose messages would
    // otherwise reach it.
    Override() = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK) {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(window, SB_VERT, &info);
            trackedDuringDrag = info.nTrackPos;
        }
        return false;
    };
    ASSERT_TRUE(DragThumb(window, SB_VERT, 7));
    std::vector<RecordedMessage> scrolls = Messages(WM_VSCROLL, window);
    // One track message, the drop and the end make three; the drag may send more tracks, so the
    // last two are found from the back.
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(scrolls[0].wParam), 7);
    EXPECT_EQ(trackedDuringDrag, 7);
    EXPECT_EQ(LOWORD(scrolls[scrolls.size() - 2].wParam), SB_THUMBPOSITION);
    EXPECT_EQ(HIWORD(scrolls[scrolls.size() - 2].wParam), 7);
    EXPECT_EQ(LOWORD(scrolls.back().wParam), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);
}

TEST_F(ScrollBarTest, ThumbPositionsTravelInSixteenBits) {
    HWND window = ScrolledChild(SB_HORZ, 0, 100000, 1, 0);
    ASSERT_TRUE(DragThumb(window, SB_HORZ, 200000));  // past the end
    std::vector<RecordedMessage> scrolls = Messages(WM_HSCROLL, window);
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_THUMBTRACK);
    // The drag stops at 100000, of which the high word keeps only 100000 - 65536 = 34464. The full
    // value has to come from nTrackPos.
    EXPECT_EQ(HIWORD(scrolls[0].wParam), 100000 & 0xFFFF);
}
