/*
 * Prepares a scratch folder as the working directory, queues the scripted user's actions and then
 * runs the editor's main loop, which plays them. The fixture's action methods do nothing to the
 * editor when called: they append steps to the shared script_, so a test queues everything first
 * and calls RunEditor last. The free functions look at the live windows, map and pixels through
 * g_App and belong inside those steps, while the main window exists. Expected colours are worked
 * out here from 5-6-5 tile pixels, so that they can be compared with what the windows show.
 */
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"
#include "app/cBrelApp.h"
#include "support/EditorRun.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace editor_test {

namespace fs = std::filesystem;

void EditorFixture::SetUp() {
    ASSERT_FALSE(folder_.Path().empty());
    const fs::path samples = test_support::SamplesFolder();
    for (const char* name : {"sample.td", "terrain.bmp", "buildings.bmp", "sample.map"})
        fs::copy_file(samples / name, fs::path(folder_.Path()) / name);
    // The old folder has to be noted before the change, for TearDown to go back to. From here on
    // plain names such as "sample.td" mean the copies in the scratch folder.
    previousFolder_ = fs::current_path();
    fs::current_path(folder_.Path());
}

// The working directory belongs to the whole process, so it is put back for the tests that follow.
void EditorFixture::TearDown() { fs::current_path(previousFolder_); }

int EditorFixture::RunEditor() { return test_support::RunEditorMain(""); }

void EditorFixture::LoadSampleTiles() { ChooseFile(ID_TILE_LOAD, "sample.td"); }

// The menu command and the answer are separate steps, because the dialog has to be open before it
// can be answered. Both lambdas hold copies, as they run after this method has returned.
void EditorFixture::ChooseFile(UINT command, const std::string& path) {
    script_.Then([command] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), command)); })
        .Then([path] { ASSERT_TRUE(testing_dialog::AnswerFileDialog(path)); });
}

void EditorFixture::DragInPalette(int x0, int y0, int x1, int y1) {
    script_.Then([=] { ASSERT_TRUE(testing_window::PressMouse(Palette(), x0, y0)); })
        .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(Palette(), x1, y1, MK_LBUTTON)); })
        .Then([=] { ASSERT_TRUE(testing_window::ReleaseMouse(Palette(), x1, y1)); });
}

void EditorFixture::LoadBigMap() {
    std::vector<int> indices;
    // Cells go row by row, the order in which the map file holds them. The file is written at
    // once, while the loads are queued, so it is there when the editor asks for it.
    for (int row = 0; row < kBigHeight; ++row)
        for (int column = 0; column < kBigWidth; ++column) indices.push_back(BigIndex(row, column));
    WriteBytes(Scratch("big.map"), MapBytes(kBigWidth, kBigHeight, indices));
    LoadSampleTiles();
    ChooseFile(ID_MAP_LOAD, "big.map");
}

void EditorFixture::SelectStampTile() {
    LoadSampleTiles();
    // Press, move and release all fall on one point, which makes the drag select a single tile.
    // The point is x = 4 * 33 + 5 = 137 and y = 33 + 5 = 38, five pixels into column 4 of row 1.
    // With 16 tiles a row that is tile 16 + 4 = 20, kStampedTile.
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
}

namespace {

// Client coordinates ten pixels inside the cell, clear of its edges. They hold while the view is
// not scrolled: column 2 gives 2 * 32 + 10 = 74.
int MapCellX(int column) { return column * kTile + 10; }
int MapCellY(int row) { return row * kTile + 10; }

}  // namespace

void EditorFixture::ClickMapCell(int row, int column) {
    script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), MapCellX(column), MapCellY(row))); })
        .Then([=] { ASSERT_TRUE(testing_window::Click(MapView(), MapCellX(column), MapCellY(row))); });
}

// Needs `from` <= `to`. From column 1 to 5 the button goes down at x = 42, moves to 74, 106, 138
// and 170, and comes up at 170. With `from` equal to `to` there are no moves and it is a plain
// click.
void EditorFixture::StrokeAlongRow(int row, int from, int to) {
    script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), MapCellX(from), MapCellY(row))); })
        .Then([=] { ASSERT_TRUE(testing_window::PressMouse(MapView(), MapCellX(from), MapCellY(row))); });
    for (int column = from + 1; column <= to; ++column)
        script_.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), MapCellX(column), MapCellY(row), MK_LBUTTON)); });
    script_.Then([=] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), MapCellX(to), MapCellY(row))); });
}

// The question comes before the file dialog, and its step fails if no box is open. On a map
// without unsaved changes use ChooseFile instead.
void EditorFixture::LoadDiscarding(const std::string& path) {
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_LOAD)); })
        .Then([] { AnswerSaveQuestion(IDNO); })
        .Then([path] { ASSERT_TRUE(testing_dialog::AnswerFileDialog(path)); });
}

void EditorFixture::ResizeTo(const std::string& width, const std::string& height) {
    constexpr int kResizeWidth = 1002;
    constexpr int kResizeHeight = 1003;
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RESIZE)); }).Then([width, height] {
        HWND dialog = testing_dialog::OpenDialog();
        ASSERT_NE(dialog, nullptr);
        // The map's width is read when the step runs, so it reflects the steps queued earlier.
        // This has to come before the typing replaces the text.
        EXPECT_EQ(testing_dialog::ItemText(dialog, kResizeWidth), std::to_string(Map().GetWidth()));
        ASSERT_TRUE(testing_dialog::TypeInto(dialog, kResizeWidth, width));
        ASSERT_TRUE(testing_dialog::TypeInto(dialog, kResizeHeight, height));
        ASSERT_TRUE(testing_dialog::ClickButton(dialog, IDOK));
    });
}

void EditorFixture::Exit() {
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT)); }).Then([] {
        // An unmodified map brings no question, and then this step does nothing. That lets a test
        // end with Exit whether or not it changed the map.
        if (!testing_window::OpenMessageBoxes().empty()) AnswerSaveQuestion(IDNO);
    });
}

void AnswerSaveQuestion(int button) {
    const std::vector<testing_window::MessageBoxInfo> boxes = testing_window::OpenMessageBoxes();
    // Stops here unless exactly one box is open, since boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Save changes to the map?");
    EXPECT_EQ(boxes[0].caption, "Zarn Map Editor");
    EXPECT_EQ(boxes[0].owner, Main());
    ASSERT_TRUE(testing_window::AnswerMessageBox(button));
}

cBrelAppWindow& MainWindow() { return *g_App.GetMainWindow(); }
HWND Main() { return MainWindow().GetHandle(); }
HWND MapView() { return MainWindow().GetMapWindow()->GetHandle(); }
HWND Palette() { return MainWindow().GetTileWindow()->GetHandle(); }
HWND Thumb() { return MainWindow().GetThumbWindow()->GetHandle(); }
cTileMap& Map() { return MainWindow().GetMapWindow()->GetTileMap(); }
cTileSet& Tiles() { return Map().GetTileSet(); }
cRect Selection() { return MainWindow().GetTileWindow()->GetSelection(); }

// The scroll position counts palette rows. At position 3, for example, row 8 begins at (8 - 3) *
// 33 = 165, and the result is 170, five pixels into it.
int RowPastTheTiles() { return (8 - GetScrollPos(Palette(), SB_VERT)) * kPitch + 5; }

std::vector<int> CellIndices() {
    std::vector<int> indices;
    for (int row = 0; row < Map().GetHeight(); ++row)
        for (int column = 0; column < Map().GetWidth(); ++column)
            indices.push_back(Map().CellAt(row, column)->tileIndex);
    return indices;
}

std::uint32_t ThumbPixel(int x, int y, std::uint32_t flip) {
    // The thumbnail draws one pixel a cell, so the shown cells less the scroll position are client
    // pixels. Right and bottom are exclusive, which puts the frame's far sides at right - 1 and
    // bottom - 1. The outline is drawn by XOR, so a second XOR with the same mask gives back the
    // cell's own colour.
    const cRect shown = MainWindow().GetMapWindow()->GetShownCells() -
                        cPoint(GetScrollPos(Thumb(), SB_HORZ), GetScrollPos(Thumb(), SB_VERT));
    const bool across = x >= shown.left && x < shown.right && y >= shown.top && y < shown.bottom;
    const bool onFrame = across && (x == shown.left || x == shown.right - 1 || y == shown.top || y == shown.bottom - 1);
    const std::uint32_t pixel = testing_window::ClientPixel(Thumb(), x, y);
    return onFrame ? pixel ^ flip : pixel;
}

// The top bits of each channel are repeated below it, so that full intensity becomes 255: 31 gives
// 248 | 7. The pixel 0x8410, the top bit of each channel, becomes 0x848284, which is
// kOutlineFlip565.
std::uint32_t Expand565(std::uint16_t pixel) {
    const std::uint32_t r = pixel >> 11, g = pixel >> 5 & 63, b = pixel & 31;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// Each channel is treated as five bits, raised by 8 and capped at 31. Green loses its lowest bit
// on the way, so 0 becomes 0x4208 and 0xFFFF becomes 0xFFDF.
std::uint16_t Brightened565(std::uint16_t source) {
    auto up = [](int channel) { return channel + 8 > 31 ? 31 : channel + 8; };
    return static_cast<std::uint16_t>(up(source >> 11) << 11 | up(source >> 6 & 31) << 6 | up(source & 31));
}

std::uint16_t Red565(std::uint16_t destination, std::uint16_t source) {
    // A source pixel of 0 lets the destination through. Any other keeps just its red bits, so pure
    // green, 0x07E0, turns black and not transparent.
    return source ? static_cast<std::uint16_t>(source & 0xF800) : destination;
}

std::uint16_t TilePixel(int index, int x, int y) { return Tiles().GetTile(index)->ReadPixel16(x, y); }

SCROLLINFO ScrollBarInfo(HWND view, int bar) {
    SCROLLINFO info{};
    // GetScrollInfo needs the structure's size and the wanted fields set before the call.
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(view, bar, &info);
    return info;
}

// A null detail leaves the second line unchecked.
void ExpectErrorBox(const char* text) { ExpectErrorBox(text, nullptr); }

void ExpectErrorBox(const char* text, const char* detail) {
    const std::vector<testing_window::MessageBoxInfo> boxes = testing_window::OpenMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, Main());
    const std::string& shown = boxes[0].text;
    const std::size_t lineEnd = shown.find('\n');
    EXPECT_EQ(shown.substr(0, lineEnd), text);
    if (detail) {
        // Without a line break the detail counts as empty. The case needs its own branch, because
        // npos + 1 wraps to 0 and substr would return the whole text.
        EXPECT_EQ(lineEnd == std::string::npos ? std::string() : shown.substr(lineEnd + 1), detail);
    }
    EXPECT_EQ(boxes[0].caption, "Error");
    ASSERT_TRUE(testing_window::AnswerMessageBox(IDOK));
}

std::vector<unsigned char> MapBytes(int width, int height, const std::vector<int>& indices) {
    std::vector<cMapCell> cells;
    // The cast is required, as braces do not allow an int to narrow to 16 bits. The caller
    // supplies width * height indices.
    for (int index : indices) cells.push_back({static_cast<std::uint16_t>(index), 0});
    return test_support::MapFileBytes(width, height, cells);
}

}  // namespace editor_test
