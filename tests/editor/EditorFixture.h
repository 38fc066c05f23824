// Runs the real editor in the test process inside a scratch folder that holds a copy of the
// samples, and names what the tests look at: the windows, the map, the tile set and pixels.
#pragma once

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tool/geometry/cRect.h"
#include "res/MenuIds.h"
#include "support/TestFiles.h"

class cBrelAppWindow;
class cTileMap;
class cTileSet;

namespace editor_test {

// Palette geometry of 32-pixel tiles with one-pixel gutters.
constexpr int kPitch = 33;
constexpr int kTile = 32;

// A map larger than every view, each cell naming a tile that tells it from its neighbours.
constexpr int kBigWidth = 300;
constexpr int kBigHeight = 200;
inline int BigIndex(int row, int column) { return (row * 3 + column) % 128; }

// The tile SelectStampTile selects: palette column 4, row 1.
constexpr int kStampedTile = 20;

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the editor until its loop ends; returns the exit code.
    int RunEditor();

    // Steps that load the samples' tile set through the Tile menu's file dialog.
    void LoadSampleTiles();
    // Steps of a left-button drag in the tile palette from one client point to another.
    void DragInPalette(int x0, int y0, int x1, int y1);
    // Steps that choose a menu command and answer its file dialog with `path`.
    void ChooseFile(UINT command, const std::string& path);
    // Steps that load the samples' tiles and select tile kStampedTile in the palette.
    void SelectStampTile();
    // Steps of a click on a map cell of the unscrolled map view, and of a drag stroke along
    // row `row` from column `from` to column `to`, one move a cell.
    void ClickMapCell(int row, int column);
    void StrokeAlongRow(int row, int from, int to);
    // Steps that load the samples' tiles and the big map (kBigWidth × kBigHeight, BigIndex).
    void LoadBigMap();
    // Steps of Map > Load on a modified map, answering No to the unsaved-changes question.
    void LoadDiscarding(const std::string& path);
    // Steps that open the resize dialog, check that it shows the map's width, type the sizes
    // given and confirm.
    void ResizeTo(const std::string& width, const std::string& height);
    // The steps that choose Exit and answer No when the map's unsaved changes bring their
    // question; the run then ends with its code.
    void Exit();

    std::string Scratch(const std::string& name) const { return folder_.Path(name); }

    testing_window::Script script_;

private:
    test_support::TempFolder folder_;
    std::string previousFolder_;
};

// The editor on a display of the format the test's parameter names (its `format`).
template <class Param>
class FormatFixture : public EditorFixture, public ::testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        testing_display::UseFormat(this->GetParam().format);
    }
    void TearDown() override {
        testing_display::Reset();
        EditorFixture::TearDown();
    }
};

cBrelAppWindow& MainWindow();
HWND Main();
HWND MapView();
HWND Palette();
HWND Thumb();
cTileMap& Map();
cTileSet& Tiles();
cRect Selection();
// A client y in palette row 8, the row past the samples' 128 tiles, once the palette is
// scrolled to its end.
int RowPastTheTiles();

// The tile index of every cell, row by row.
std::vector<int> CellIndices();
// Everything a view's scroll bar (SB_HORZ or SB_VERT) holds: range, page and position.
SCROLLINFO ScrollBarInfo(HWND view, int bar);

// How the thumbnail's outline of the map view changes a pixel as the windows show it, for a
// 5-6-5 display: the top bit of each channel flipped, widened by bit replication.
constexpr std::uint32_t kOutlineFlip565 = 0x848284;
// Pixel (x, y) of the thumbnail as its cells draw it: where the outline of the cells the map
// view shows crosses it, the outline's flip `flip` is undone.
std::uint32_t ThumbPixel(int x, int y, std::uint32_t flip = kOutlineFlip565);

// Pixels as the windows show them (0x00RRGGBB) from 5-6-5 pixels: channels widened by bit
// replication.
std::uint32_t Expand565(std::uint16_t pixel);
// Blend mode 4 of a source pixel (brightened) and mode 14 over a destination pixel (red).
std::uint16_t Brightened565(std::uint16_t source);
std::uint16_t Red565(std::uint16_t destination, std::uint16_t source);
// Pixel (x, y) of a tile of the loaded tile set.
std::uint16_t TilePixel(int index, int x, int y);

// Checks that the one open message box is an error box of the main window whose first line
// is this text (and whose second line is `detail`, when given), and answers it.
void ExpectErrorBox(const char* text);
void ExpectErrorBox(const char* text, const char* detail);
// Checks that the one open message box is the main window's unsaved-changes question, and
// answers it with IDYES, IDNO or IDCANCEL.
void AnswerSaveQuestion(int button);

// Files read and written whole.
using test_support::ReadBytes;
using test_support::WriteBytes;
// The .map bytes of a map of the given tile indices (extra fields zero).
std::vector<unsigned char> MapBytes(int width, int height, const std::vector<int>& indices);

}  // namespace editor_test
