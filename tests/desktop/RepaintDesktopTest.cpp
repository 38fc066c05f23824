// The map view repaints only what changes; on a virtual desktop under openbox, after a run of
// stamps, drag stamps, pointer moves, wheel scrolls, undo and redo through X input, what it
// shows equals its full repaint (the grid shown and hidden again repaints the whole view).
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace desktop_test {
namespace {

constexpr int kTile = 32;
constexpr int kPalettePitch = kTile + 1;

class RepaintDesktopTest : public ::testing::Test {
protected:
    RepaintDesktopTest() : session_(DesktopSession::Manager::Openbox) {}

    void SetUp() override {
        ViewBoxes views;
        ASSERT_TRUE(FindEmptyViews(session_, views)) << "Xvfb, openbox or the editor did not come up";
        map_ = views.map;
        tile_ = views.tile;
        ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
        ASSERT_TRUE(session_.ChooseFile("m", "l", "sample.map"));
        ASSERT_TRUE(WaitFor([&] { return session_.Screen().ColouredShare(map_) > 0.9; }));
    }

    // A point of the map view, away from its edges.
    int X(unsigned value) const { return map_.left + 8 + static_cast<int>(value % unsigned(map_.width - 16)); }
    int Y(unsigned value) const { return map_.top + 8 + static_cast<int>(value % unsigned(map_.height - 16)); }

    // One edit or move of the pointer, chosen by `kind`, at places drawn from `random`.
    bool Act(int kind, std::mt19937& random) {
        const int x = X(random()), y = Y(random());
        switch (kind) {
        case 0: return session_.Click(x, y);
        case 1: return session_.Drag(x, y, static_cast<int>(random() % 97) - 48, static_cast<int>(random() % 97) - 48);
        case 2: return session_.Xdo({"mousemove", std::to_string(x), std::to_string(y)});
        case 3: return session_.Xdo({"mousemove", std::to_string(x), std::to_string(y), "click", random() % 2 ? "4" : "5"});
        case 4: return session_.Keys({"ctrl+z"});
        case 5: return session_.Keys({"ctrl+y"});
        default: {
            // A block of up to 3 x 3 tiles from the palette's first rows.
            const int column = static_cast<int>(random() % 8), row = static_cast<int>(random() % 2);
            const int left = tile_.left + column * kPalettePitch + 5, top = tile_.top + row * kPalettePitch + 5;
            return session_.Drag(left, top, static_cast<int>(random() % 3) * kPalettePitch,
                                 static_cast<int>(random() % 3) * kPalettePitch);
        }
        }
    }

    // The screen once two shots a moment apart agree on the map view.
    ScreenShot Settled() const {
        ScreenShot last = session_.Screen();
        WaitFor([&] {
            ScreenShot next = session_.Screen();
            const bool same = SamePixels(last, map_, next, map_);
            last = std::move(next);
            return same;
        });
        return last;
    }

    DesktopSession session_;
    Box map_;
    Box tile_;
};

TEST_F(RepaintDesktopTest, AfterEditsAndScrollsTheMapViewEqualsItsFullRepaint) {
    std::mt19937 random(24);
    for (int step = 0; step < 40; ++step) ASSERT_TRUE(Act(static_cast<int>(random() % 7), random)) << "step " << step;
    // The pointer rests over the view, so both pictures show the preview at the same cells.
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(X(40)), std::to_string(Y(40))}));
    const ScreenShot edited = Settled();
    ASSERT_TRUE(session_.Keys({"ctrl+g"}));
    ASSERT_TRUE(WaitFor([&] { return !SamePixels(session_.Screen(), map_, edited, map_); }));
    ASSERT_TRUE(session_.Keys({"ctrl+g"}));
    EXPECT_TRUE(WaitFor([&] { return SamePixels(session_.Screen(), map_, edited, map_); }));
}

}  // namespace
}  // namespace desktop_test
