// zarnmap tmx: the TMX text for the fixture with its extra values and without, the samples'
// tile sets and layer, the picture of the extra values and what Tiled draws of it, and the
// paths a TMX file cannot carry as they stand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "PngPicture.h"
#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

namespace fs = std::filesystem;

// Both comparisons of a whole file begin with this text. It stops before nextlayerid because that
// differs: 2 when the tile layer stands alone, 3 when the layer of extras follows it.
const std::string kMapStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"3\" height=\"2\" "
    "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" backgroundcolor=\"#000000\" ";
// The sources climb two folders because WriteTmx puts its file in out/deep. Sheet b starts at 3,
// after the two tiles of a, and its 80 rows give two whole tiles with 16 rows left over.
const std::string kSheets =
    " <tileset firstgid=\"1\" name=\"a\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"2\">\n"
    "  <image source=\"../../a.bmp\" width=\"64\" height=\"32\"/>\n"
    " </tileset>\n"
    " <tileset firstgid=\"3\" name=\"b\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"1\">\n"
    "  <image source=\"../../sheets/b.bmp\" width=\"32\" height=\"80\"/>\n"
    " </tileset>\n";
// Each value is the cell's tile number plus 1, since 0 means an empty cell in TMX: tiles 0, 1, 2
// and 3 become 1, 2, 3 and 4. The last value has no comma after it.
const std::string kTileLayer =
    " <layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">\n"
    "  <data encoding=\"csv\">\n"
    "1,2,3,\n"
    "4,0,0\n"
    "</data>\n"
    " </layer>\n";

// The caller must have written tiles.td and map.map into the folder first. With the output two
// folders down, a picture path copied unchanged from the descriptor would not match the expected
// text.
ZarnmapResult WriteTmx(const TempFolder& folder) {
    fs::create_directories(folder.Path("out/deep"));
    return RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "out/deep/map.tmx"});
}

// c.bmp yields no tile and gets no tile set; cells 4 and 65535 name no tile and are 0. A map
// whose extras are all 0 gets no more than that.
TEST(ZarnmapTmx, WritesTheFixtureAsOrthogonalMapWithOneTileSetPerSheet) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    std::vector<cMapCell> cells = FixtureCells();
    for (cMapCell& cell : cells) cell.extra = 0;
    WriteMap(folder.Path("map.map"), kFixtureMapWidth, kFixtureMapHeight, cells);
    const ZarnmapResult result = WriteTmx(folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadText(folder.Path("out/deep/map.tmx")),
              kMapStart + "nextlayerid=\"2\" nextobjectid=\"1\">\n" + kSheets + kTileLayer + "</map>\n");
    EXPECT_FALSE(FileExists(folder.Path("out/deep/map-extra.png")));
}

// The fixture's extras 5 and 1 are the tiles 1 and 0 of the tile set after the sheets'.
TEST(ZarnmapTmx, WritesExtraValuesAsALayerOverATileSetOfTheirNumbers) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const ZarnmapResult result = WriteTmx(folder);
    ASSERT_EQ(result.status, 0) << result.err;
    // The sheets' four tiles take the numbers 1 to 4, so the tile set of the extras starts at 5.
    // Its tiles follow the values in rising order, not the order of the cells: cell 2 holds 5,
    // which is tile 1 and becomes 5 + 1 = 6, and the last cell holds 1, which is tile 0 and
    // becomes 5. The layer comes after the tile layer so that it is drawn on top.
    EXPECT_EQ(ReadText(folder.Path("out/deep/map.tmx")),
              kMapStart + "nextlayerid=\"3\" nextobjectid=\"1\">\n" + kSheets +
                  " <tileset firstgid=\"5\" name=\"extra\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" "
                  "columns=\"2\">\n"
                  "  <image source=\"map-extra.png\" trans=\"ff00ff\" width=\"64\" height=\"32\"/>\n"
                  "  <tile id=\"0\">\n"
                  "   <properties>\n"
                  "    <property name=\"extra\" type=\"int\" value=\"1\"/>\n"
                  "   </properties>\n"
                  "  </tile>\n"
                  "  <tile id=\"1\">\n"
                  "   <properties>\n"
                  "    <property name=\"extra\" type=\"int\" value=\"5\"/>\n"
                  "   </properties>\n"
                  "  </tile>\n"
                  " </tileset>\n" +
                  kTileLayer +
                  " <layer id=\"2\" name=\"extra\" width=\"3\" height=\"2\">\n"
                  "  <data encoding=\"csv\">\n"
                  "0,0,6,\n"
                  "0,0,5\n"
                  "</data>\n"
                  " </layer>\n"
                  "</map>\n");
    Image picture;
    ASSERT_TRUE(LoadPng(folder.Path("out/deep/map-extra.png"), picture));
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 32);
}

// 40 values: three rows of 16 tiles, the last row filled out with the transparent colour; each
// tile is a white number on a black box, different from every other.
TEST(ZarnmapTmx, ThePictureShowsEveryValueInTilesOfItsOwn) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    std::vector<cMapCell> cells;
    // The values run from 1 to 39 * 1680 + 1 = 65521, so they all differ, fit 16 bits, and none is
    // 0, which would count as no extra. They reach five digits, as many as a 16-bit number can
    // have.
    for (int i = 0; i < 40; ++i) cells.push_back({0, static_cast<std::uint16_t>(i * 1680 + 1)});
    WriteMap(folder.Path("map.map"), 8, 5, cells);
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "map.tmx"}).status, 0);
    Image picture;
    ASSERT_TRUE(LoadPng(folder.Path("map-extra.png"), picture));
    ASSERT_EQ(picture.width, 16 * 32);
    ASSERT_EQ(picture.height, 3 * 32);
    // The 32 x 32 pixels of tile k, row by row, with tiles counted from the top left: k = 39 is
    // column 7 of row 2, whose corner is at (224, 64).
    auto tile = [&](int k) {
        std::vector<std::uint32_t> pixels;
        for (int v = 0; v < 32; ++v)
            for (int u = 0; u < 32; ++u) pixels.push_back(picture.At(k % 16 * 32 + u, k / 16 * 32 + v));
        return pixels;
    };
    std::set<std::vector<std::uint32_t>> seen;
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::uint32_t> pixels = tile(k);
        const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_EQ(pixels.front(), 0xFF00FFu);
        const std::set<std::uint32_t> number = {0xFF00FF, 0x000000, 0xFFFFFF};
        EXPECT_EQ(colours, k < 40 ? number : std::set<std::uint32_t>{0xFF00FF});
        // The insert runs only for the 40 numbered tiles. The eight that fill up the last row are
        // all alike, so the second of them would otherwise fail as a duplicate.
        EXPECT_TRUE(k >= 40 || seen.insert(pixels).second);
    }
}

// Tiled's own renderer, where it is installed, opens the TMX file and its picture: the cells
// without an extra show what render draws, those with one the number's tile over it, with
// the picture's transparent colour letting the tile through.
TEST(ZarnmapTmx, TmxrasterizerDrawsTheExtraValuesOverTheTiles) {
    const std::string tmxrasterizer = "/usr/bin/tmxrasterizer";
    if (!FileExists(tmxrasterizer)) GTEST_SKIP() << "Tiled's tmxrasterizer is not installed";
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "map.tmx"}).status, 0);
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "zarnmap.bmp"}).status, 0);
    const ZarnmapResult tiled = RunProgramIn(tmxrasterizer, folder.Path(), {"map.tmx", "tiled.bmp"});
    ASSERT_EQ(tiled.status, 0) << tiled.err;
    Image drawn, theirs, picture;
    ASSERT_TRUE(LoadImage(folder.Path("zarnmap.bmp"), drawn));
    ASSERT_TRUE(LoadImage(folder.Path("tiled.bmp"), theirs));
    ASSERT_TRUE(LoadPng(folder.Path("map-extra.png"), picture));
    ASSERT_EQ(theirs.width, drawn.width);
    ASSERT_EQ(theirs.height, drawn.height);
    const std::vector<cMapCell> cells = FixtureCells();
    // Counts the white pixels compared. Without it the test would also pass on a picture with no
    // visible number, where each pixel is simply expected to equal render's.
    int shown = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            // The extra of the cell under this pixel: pixel (70, 40) is column 2 of row 1, index 1
            // * 3 + 2 = 5, whose extra is 1.
            const int extra = cells[y / 32 * kFixtureMapWidth + x / 32].extra;
            // The extra 5 is the second tile of the picture, so it is read 32 pixels further
            // right; 1 is the first. A cell without an extra gets the transparent colour here,
            // which makes the next line expect render's pixel.
            const std::uint32_t number = extra == 0 ? 0xFF00FF : picture.At((extra == 5) * 32 + x % 32, y % 32);
            const std::uint32_t expected = number == 0xFF00FF ? drawn.At(x, y) : number;
            shown += number == 0xFFFFFF;
            if (theirs.At(x, y) != expected) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << theirs.At(x, y) << ", not "
                              << expected;
                return;
            }
        }
    }
    EXPECT_GT(shown, 0);
}

TEST(ZarnmapTmx, SamplesKeepTheDescriptorsNumberingAndFindTheirSheets) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    TempFolder folder;
    const std::string tmxPath = folder.Path("sample.tmx");
    const ZarnmapResult result = RunZarnmapIn(samples, {"tmx", "sample.td", "sample.map", tmxPath});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string tmx = ReadText(tmxPath);

    // The groups are the first number, name, tile count, columns and picture path. A tile set of
    // extras would match as well and become a third entry in found, so the comparison below also
    // shows that the sample gets none.
    const std::regex tileSet("<tileset firstgid=\"(\\d+)\" name=\"(\\w+)\"[^>]*tilecount=\"(\\d+)\" columns=\"(\\d+)\">\n"
                             "  <image source=\"([^\"]+)\"");
    std::vector<std::string> found;
    for (std::sregex_iterator it(tmx.begin(), tmx.end(), tileSet), end; it != end; ++it) {
        const std::smatch& m = *it;
        found.push_back(m[1].str() + " " + m[2].str() + " " + m[3].str() + " " + m[4].str());
        EXPECT_TRUE(fs::equivalent(folder.Path() / fs::path(m[5].str()), samples + "/" + m[2].str() + ".bmp"))
            << m[5].str();
    }
    EXPECT_EQ(found, (std::vector<std::string>{"1 terrain 64 16", "65 buildings 64 16"}));

    const std::vector<std::uint8_t> map = ReadBytes(samples + "/sample.map");
    std::string csv;
    const int width = map[0] | map[1] << 8;
    // The expected rows are built from the map's own bytes: cells start at byte 4 and take 4 bytes
    // each, the tile number in the first two, low byte first. The count in cell starts at 1, so
    // cell % width is 0 at the end of a row. While another cell follows, at + 8 fits the size; the
    // last cell gets a line break and no comma.
    for (std::size_t at = 4, cell = 1; at + 4 <= map.size(); at += 4, ++cell) {
        // Adding 1 with no range check holds only while each cell of the sample names one of its
        // 128 tiles; a cell outside them would be 0 in the TMX text.
        csv += std::to_string((map[at] | map[at + 1] << 8) + 1);
        csv += at + 8 <= map.size() ? (cell % width == 0 ? ",\n" : ",") : "\n";
    }
    const std::size_t data = tmx.find("<data encoding=\"csv\">\n");
    ASSERT_NE(data, std::string::npos);
    // 22 is the length of the opening data tag with its line break and 7 that of the closing tag,
    // which must therefore come straight after the last row.
    EXPECT_EQ(tmx.substr(data + 22, csv.size() + 7), csv + "</data>");
}

TEST(ZarnmapTmx, EscapesPathsForXmlAndRefusesPathsThatAreNotUtf8) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    fs::copy_file(folder.Path("a.bmp"), folder.Path("a&b.bmp"));
    // The byte 0xFF cannot occur in UTF-8 text. The escape ends at the dot, because a dot is not a
    // hex digit.
    fs::copy_file(folder.Path("a.bmp"), folder.Path("\xff.bmp"));
    WriteText(folder.Path("amp.td"), "PictureCount = 1\nPicture[0] = a&b.bmp\n");
    WriteText(folder.Path("latin.td"), "PictureCount = 1\nPicture[0] = \xff.bmp\n");

    const ZarnmapResult escaped = RunZarnmapIn(folder.Path(), {"tmx", "amp.td", "map.map", "amp.tmx"});
    ASSERT_EQ(escaped.status, 0) << escaped.err;
    // The tile set is named after the picture file, so the ampersand has to be escaped in the name
    // as well as in the source.
    EXPECT_NE(ReadText(folder.Path("amp.tmx"))
                  .find("name=\"a&amp;b\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"2\">\n"
                        "  <image source=\"a&amp;b.bmp\""),
              std::string::npos);

    const ZarnmapResult refused = RunZarnmapIn(folder.Path(), {"tmx", "latin.td", "map.map", "latin.tmx"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "zarnmap: \xff.bmp: a TMX file holds UTF-8 text, and this picture path is not UTF-8\n");
    EXPECT_FALSE(FileExists(folder.Path("latin.tmx")));
}

// A write that fails is reported, and a device written to is not removed.
TEST(ZarnmapTmx, ReportsAWriteThatFails) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    // On Linux /dev/full can be opened but fails each write with this error, which gives a full
    // disk on demand.
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: /dev/full: cannot be written: No space left on device\n");
    EXPECT_TRUE(FileExists("/dev/full"));
}

// A TMX file whose picture of extra values cannot be written is no use, and is not left.
TEST(ZarnmapTmx, ReportsAPictureThatCannotBeWrittenAndLeavesNoTmxFile) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    // A folder in the picture's place stops the write for every user, root included, which
    // permission bits would not do.
    fs::create_directory(folder.Path("map-extra.png"));
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "map.tmx"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: map-extra.png: cannot be written: Is a directory\n");
    EXPECT_FALSE(FileExists(folder.Path("map.tmx")));
}

// The picture of the extra values never replaces one of the descriptor's pictures.
TEST(ZarnmapTmx, RefusesToWriteTheExtraValuesOverATilePicture) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const std::vector<std::uint8_t> picture = ReadBytes(folder.Path("a.bmp"));
    // The extras of map.tmx go to map-extra.png, so a tile picture is given just that name; its
    // content is still a BMP file.
    fs::rename(folder.Path("a.bmp"), folder.Path("map-extra.png"));
    WriteText(folder.Path("png.td"), "PictureCount = 1\nPicture[0] = map-extra.png\n");
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"tmx", "png.td", "map.map", "map.tmx"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: map-extra.png: a picture of png.td, where the picture of the extra values would "
                          "go; give OUT.tmx another name\n");
    EXPECT_EQ(ReadBytes(folder.Path("map-extra.png")), picture);
    EXPECT_FALSE(FileExists(folder.Path("map.tmx")));
}

}  // namespace
