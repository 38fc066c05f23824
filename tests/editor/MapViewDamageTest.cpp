// The map view repainting only what changed: the preview's old and new places and stamped
// cells are recomposed and shown, the rest of the view is left as it is on screen, and what is
// recomposed matches a full repaint (black where a cell names no tile or the map ends).
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

#include <optional>
#include <random>
#include <sstream>
#include <vector>

// Areas compared and shown as the tests need them, where lookups find them (RECT's namespace).
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static void PrintTo(const RECT& area, std::ostream* out) {
    *out << "{" << area.left << ", " << area.top << ", " << area.right << ", " << area.bottom << "}";
}

namespace editor_test {
namespace {

using MapViewDamageTest = EditorFixture;

constexpr int kStampTile = 20;  // palette column 4, row 1
constexpr std::uint32_t kMarker = 0xFF00FF;

int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

std::uint32_t ShownAt(int column, int row) {
    return testing_window::ClientPixel(MapView(), column * kTile + 3, row * kTile + 5);
}

// A pixel put on the screen behind the program's back: it stays until a paint covers it.
void MarkCell(int column, int row) {
    HDC dc = GetDC(MapView());
    SetPixel(dc, column * kTile + 3, row * kTile + 5, RGB(0xFF, 0x00, 0xFF));
    ReleaseDC(MapView(), dc);
}


TEST_F(MapViewDamageTest, AMoveRepaintsThePreviewsPlacesOnlyAndAFullRepaintAll) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(2), CellY(2))); })
        .Then([] {
            ASSERT_EQ(ShownAt(2, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
            MarkCell(8, 7);
            ASSERT_EQ(ShownAt(8, 7), kMarker);
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(2)));
        })
        .Then([] {
            EXPECT_EQ(ShownAt(2, 2), Expand565(TilePixel(0, 3, 5))) << "the old place shows the map again";
            EXPECT_EQ(ShownAt(3, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
            EXPECT_EQ(ShownAt(8, 7), kMarker) << "the rest of the view is not presented again";
            InvalidateRect(MapView(), nullptr, TRUE);
        })
        .Then([] {
            EXPECT_EQ(ShownAt(8, 7), Expand565(TilePixel(0, 3, 5)));
            EXPECT_EQ(ShownAt(3, 2), Expand565(Brightened565(TilePixel(kStampTile, 3, 5))));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapViewDamageTest, AStrokeShowsTheStampedCellsAsTheMapHoldsThem) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(1), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(1), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(2), CellY(4), MK_LBUTTON)); })
        .Then([] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(2), CellY(4))); })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(6), CellY(6))); })
        .Then([] {
            EXPECT_EQ(ShownAt(1, 4), Expand565(TilePixel(kStampTile, 3, 5)));
            EXPECT_EQ(ShownAt(2, 4), Expand565(TilePixel(kStampTile, 3, 5)));
            EXPECT_EQ(ShownAt(3, 4), Expand565(TilePixel(0, 3, 5)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The client pixels of map cells, the last column and row included.
RECT Cells(int leftColumn, int topRow, int rightColumn, int bottomRow) {
    return {leftColumn * kTile, topRow * kTile, (rightColumn + 1) * kTile, (bottomRow + 1) * kTile};
}

enum class Act { Move, Press, Release, PickOtherBlock };

struct Step {
    const char* what;
    Act act;
    int x, y;
    std::vector<RECT> paints;  // the update areas the map view's paints are given
};

// A 3 x 3 block in 8-pixel steps over 32-pixel cells: a paint only when the preview comes onto
// other cells, with its old and new places, or when a stamp changes cells.
const std::vector<Step> kSteps = {
    {"onto cell (4, 3)", Act::Move, 130, 106, {Cells(0, 0, 5, 4)}},
    {"within the cell", Act::Move, 138, 106, {}},
    {"within the cell", Act::Move, 146, 110, {}},
    {"within the cell", Act::Move, 154, 118, {}},
    {"onto the next column", Act::Move, 162, 118, {Cells(3, 2, 6, 4)}},
    {"press: the block is stamped", Act::Press, 162, 118, {Cells(4, 2, 6, 4)}},
    {"dragging within the cell stamps nothing new", Act::Move, 170, 118, {}},
    {"dragging within the cell stamps nothing new", Act::Move, 178, 126, {}},
    {"dragging onto the next column", Act::Move, 194, 126, {Cells(4, 2, 7, 4)}},
    {"dragging back over stamped cells", Act::Move, 162, 126, {Cells(4, 2, 7, 4)}},
    {"release", Act::Release, 162, 126, {}},
    {"far away: the old place and then the new", Act::Move, 330, 234, {Cells(4, 2, 6, 4), Cells(9, 6, 11, 8)}},
    {"another block, back on the same cells", Act::PickOtherBlock, 330, 234, {Cells(9, 6, 11, 8)}},
};

TEST_F(MapViewDamageTest, PaintsOnlyWhatThePreviewAndTheStampChange) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 6 * kPitch + 5, 3 * kPitch + 5);
    std::optional<testing_window::PaintLog> log;
    script_.Then([&] {
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), 40, 40));
        // The click makes the view the active one, whose frame then stays as it is.
        ASSERT_TRUE(testing_window::Click(MapView(), 40, 40));
        InvalidateRect(MapView(), nullptr, TRUE);
    });
    script_.Then([&] { log.emplace(MapView()); });
    for (const Step& step : kSteps) {
        script_.Then([&step] {
            switch (step.act) {
            case Act::Move: ASSERT_TRUE(testing_window::MoveMouse(MapView(), step.x, step.y)); break;
            case Act::Press: ASSERT_TRUE(testing_window::PressMouse(MapView(), step.x, step.y)); break;
            case Act::Release: ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), step.x, step.y)); break;
            case Act::PickOtherBlock: ASSERT_TRUE(testing_window::Click(Palette(), 8 * kPitch + 5, kPitch + 5)); break;
            }
        });
        if (step.act == Act::PickOtherBlock)
            script_.Then([&step] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), step.x, step.y)); });
        script_.Then([&] { EXPECT_EQ(log->Take(), step.paints) << step.what; });
    }
    script_.Then([&] { log.reset(); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Where the preview passes over a cell that names no tile, or past the map's last column, the
// old place comes out black, as in a full repaint.
TEST_F(MapViewDamageTest, ThePreviewLeavesBlackWhereNoTileIsDrawn) {
    LoadSampleTiles();
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    script_.Then([] {
        Map().CellAt(3, 3)->tileIndex = 999;
        ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(3), CellY(3)));
    })
        .Then([] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(10), CellY(3))); })
        .Then([] {
            EXPECT_EQ(ShownAt(3, 3), 0u);
            EXPECT_EQ(ShownAt(10, 3), Expand565(Red565(0, TilePixel(kStampTile, 3, 5))));
            ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(5), CellY(5)));
        })
        .Then([] {
            EXPECT_EQ(ShownAt(10, 3), 0u);
            EXPECT_EQ(ShownAt(9, 3), Expand565(TilePixel(0, 3, 5)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The view's pixels on a grid of every third pixel, row by row.
std::vector<std::uint32_t> ViewPixels() {
    RECT client;
    GetClientRect(MapView(), &client);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < client.bottom; y += 3)
        for (int x = 0; x < client.right; x += 3) pixels.push_back(testing_window::ClientPixel(MapView(), x, y));
    return pixels;
}

std::string Differences(const std::vector<std::uint32_t>& shown, const std::vector<std::uint32_t>& repainted) {
    if (shown.size() != repainted.size()) return "the view changed size";
    std::ostringstream text;
    int count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != repainted[i] && count++ == 0) text << "first at sample " << i;
    if (count) text << ", " << count << " in all";
    return text.str();
}

const char* const kKinds[] = {"a move", "a stroke", "a turn of the wheel", "undo", "redo", "another block"};

// Whatever mix of moves, jumps, strokes, scrolls, undo and redo went before, the view shows
// what a full repaint of it shows.
TEST_F(MapViewDamageTest, AfterRandomEditsTheViewEqualsItsFullRepaint) {
    LoadSampleTiles();
    ChooseFile(ID_MAP_LOAD, "sample.map");
    DragInPalette(4 * kPitch + 5, kPitch + 5, 6 * kPitch + 5, 3 * kPitch + 5);
    std::mt19937 random(24);
    std::vector<std::uint32_t> shown;
    int lastX = 0, lastY = 0;
    for (int round = 0; round < 40; ++round) {
        // Strokes stay inside the view's 386 x 300 pixels.
        const int x = 32 + static_cast<int>(random() % 320), y = 32 + static_cast<int>(random() % 230);
        const int dx = static_cast<int>(random() % 64) - 32, dy = static_cast<int>(random() % 64) - 32;
        const int kind = static_cast<int>(random() % 6);
        switch (kind) {
        case 0: script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), x, y)); }); break;
        case 1:
            script_.Then([=] { ASSERT_TRUE(testing_window::PressMouse(MapView(), x, y)); });
            for (int i = 1; i <= 4; ++i)
                script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), x + dx * i / 4, y + dy * i / 4, MK_LBUTTON)); });
            script_.Then([=] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), x + dx, y + dy)); });
            break;
        case 2:
            script_.Then([=] {
                ASSERT_TRUE(testing_window::TurnWheel(MapView(), x, y, dx < 0 ? -WHEEL_DELTA : WHEEL_DELTA,
                                                      dy < 0 ? testing_window::WheelAxis::Vertical
                                                             : testing_window::WheelAxis::Horizontal));
            });
            break;
        case 3: script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); }); break;
        case 4: script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Y', MK_CONTROL)); }); break;
        case 5:
            // Another block, and the mouse back on the view where it left it.
            script_.Then([=] { ASSERT_TRUE(testing_window::Click(Palette(), x % 200, y % 100)); })
                .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), lastX, lastY)); });
            break;
        }
        if (kind <= 2) {
            lastX = kind == 1 ? x + dx : x;
            lastY = kind == 1 ? y + dy : y;
        }
        script_.Then([&] {
            shown = ViewPixels();
            InvalidateRect(MapView(), nullptr, TRUE);
        });
        script_.Then([&, round, kind] {
            EXPECT_EQ(Differences(shown, ViewPixels()), "") << "round " << round << ", " << kKinds[kind];
        });
    }
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
