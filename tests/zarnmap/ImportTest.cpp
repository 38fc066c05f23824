// zarnmap import: maps that Tiled wrote in each of its layer formats, large layers in every
// encoding, the layer of extra values, the round trip with tmx (and through Tiled), and the
// refusals, each one line naming what.
#include <gtest/gtest.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

namespace fs = std::filesystem;

// The fixtures Tiled wrote (tests/data/tiled, made by its make-fixtures.py), over tiles.td:
// a.bmp with tiles 0 and 1 (ids 1 and 2), pictures/b.bmp with tiles 2 and 3 (ids 3 and 4);
// extra.tmx adds the layer "extra" over a tile set of the values 7, 300 and 65535 (ids 5 to 7).
std::string TiledFolder() { return std::string(std::getenv("ZARN_TEST_DATA")) + "/tiled"; }

// The small map is 5 columns by 3 rows, its 15 cells counted row by row: index 7 is row 7 / 5 = 1,
// column 7 % 5 = 2. The refusal messages name cells that way.
constexpr int kWidth = 5;
constexpr int kHeight = 3;
// Ids 1 to 4 take in both tiles of both pictures, and the zeros at 4, 10 and 11 are empty cells.
// The list has to agree with expected.map, which the first test checks.
const std::vector<std::uint32_t> kIds = {1, 2, 3, 4, 0, 4, 3, 2, 1, 1, 0, 0, 2, 3, 4};

// Runs in the folder of the Tiled fixtures, so tiles.td is found there. A relative tmxPath or
// outPath counts from that folder too, not from the test's temporary one.
ZarnmapResult Import(const std::string& tmxPath, const std::string& outPath) {
    return RunZarnmapIn(TiledFolder(), {"import", "tiles.td", tmxPath, outPath});
}

// The map file an import of these ids gives: tile id - 1, and 65535 for an empty cell; the
// extras given, or 0.
std::vector<std::uint8_t> MapBytes(int width, int height, const std::vector<std::uint32_t>& ids,
                                   const std::vector<std::uint16_t>& extras = {}) {
    std::vector<cMapCell> cells;
    // The ids {1, 4, 0} give the tile indices 0, 3 and 65535. The extras are either empty or as
    // many as the ids, since extras[i] is read without a check.
    for (std::size_t i = 0; i < ids.size(); ++i)
        cells.push_back({static_cast<std::uint16_t>(ids[i] == 0 ? 0xFFFF : ids[i] - 1), extras.empty() ? std::uint16_t{0} : extras[i]});
    return test_support::MapFileBytes(width, height, cells);
}

// The attributes go into the tag as they are, so a non-empty string has to start with a space.
std::string TileSet(int firstId, const std::string& name, const std::string& attributes, const std::string& image) {
    return "<tileset firstgid=\"" + std::to_string(firstId) + "\" name=\"" + name +
           "\" tilewidth=\"32\" tileheight=\"32\"" + attributes + "><image source=\"" + image + "\"/></tileset>";
}
// Holds ids 1 and 2. An argument replaces the default columns as a whole, so the case with a
// margin has to repeat them. The image path leads from TiledFolder(), because the TMX files lie in
// temporary folders without the picture.
std::string TileSetA(const std::string& attributes = " columns=\"2\"") {
    return TileSet(1, "a", attributes, TiledFolder() + "/a.bmp");
}
std::string TileSetB(int firstId = 3) { return TileSet(firstId, "b", "", TiledFolder() + "/pictures/b.bmp"); }

// The height stays 3 whatever the width, so a width of 4 gives a layer that disagrees with the 5 x
// 3 map, and a larger layer has to be written out by hand. Empty data gives a layer without a data
// element, which one refusal needs.
std::string Layer(const std::string& data, const std::string& name = "Ground", int width = kWidth) {
    return "<layer id=\"1\" name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"3\">" + data +
           "</layer>";
}

std::string Csv(const std::vector<std::uint32_t>& ids) {
    std::string text = "<data encoding=\"csv\">\n";
    for (std::size_t i = 0; i < ids.size(); ++i) text += std::to_string(ids[i]) + (i + 1 < ids.size() ? "," : "\n");
    return text + "</data>";
}

std::string Tmx(const std::string& body, int width = kWidth, int height = kHeight,
                const std::string& attributes =
                    "orientation=\"orthogonal\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\"") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" " + attributes + " width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">\n" + body +
           "\n</map>\n";
}
std::string Tmx(const std::vector<std::uint32_t>& ids) { return Tmx(TileSetA() + TileSetB() + Layer(Csv(ids))); }

// A tile set of extra values as tmx writes it: tile k carries values[k].
std::string ExtraTileSet(int firstId, const std::vector<std::string>& values, const std::string& name = "extra") {
    std::string tiles;
    // The values are text, so that a refusal can pass "-1" or "x". On the map tile k has the id
    // firstId + k: counted from 5, the values 7 and 300 are ids 5 and 6.
    for (std::size_t k = 0; k < values.size(); ++k)
        tiles += "<tile id=\"" + std::to_string(k) + "\"><properties><property name=\"extra\" type=\"int\" value=\"" +
                 values[k] + "\"/></properties></tile>";
    return "<tileset firstgid=\"" + std::to_string(firstId) + "\" name=\"" + name +
           "\" tilewidth=\"32\" tileheight=\"32\"><image source=\"map-extra.png\"/>" + tiles + "</tileset>";
}

// The extra values of kIds' cells, and the ids that give them over ExtraTileSet(5, {"7", "300"}).
const std::vector<std::uint16_t> kExtras = {0, 7, 7, 300, 0, 0, 0, 300, 0, 0, 7, 0, 0, 0, 300};
// Entry by entry the partner of kExtras: index 3 holds id 6, tile 6 - 5 = 1 of the set, which
// carries 300, and id 0 gives the extra 0. A change in one list needs the same change in the
// other.
const std::vector<std::uint32_t> kExtraIds = {0, 5, 5, 6, 0, 0, 0, 6, 0, 0, 5, 0, 0, 0, 6};

// Base64 layers in TMX hold an id as 4 bytes, lowest first, so 300 becomes 2C 01 00 00. Shifting
// gives that order whatever the byte order of the host. The 15 ids of kIds make 60 bytes.
std::vector<std::uint8_t> LittleEndian(const std::vector<std::uint32_t>& ids) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t id : ids)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                   static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)});
    return bytes;
}

// windowBits picks the wrapper around the deflate stream: MAX_WBITS alone writes zlib's, 16 more
// writes gzip's.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& bytes, int windowBits) {
    // The zeroed struct leaves the allocator fields null, which tells zlib to use its own.
    // deflateInit2 reads them, so they have to be set before that call.
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after the init, as it depends on the settings chosen there. With room
    // for the worst case, one deflate call with Z_FINISH can write the whole stream.
    std::vector<std::uint8_t> out(deflateBound(&z, bytes.size()));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A name other than zlib, gzip and zstd, the empty one for plain base64 included, hands the bytes
// back unchanged.
std::vector<std::uint8_t> Compress(const std::string& compression, const std::vector<std::uint8_t>& bytes) {
    if (compression == "zlib") return Deflate(bytes, MAX_WBITS);
    if (compression == "gzip") return Deflate(bytes, 16 + MAX_WBITS);
    if (compression != "zstd") return bytes;
    std::vector<std::uint8_t> out(ZSTD_compressBound(bytes.size()));
    out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
    return out;
}

// Layer data in an encoding; `compression` empty for plain base64.
std::string Binary(const std::string& compression, const std::vector<std::uint8_t>& bytes) {
    const std::string attribute = compression.empty() ? "" : " compression=\"" + compression + "\"";
    // The line breaks and spaces around the base64 text are part of the input that import has to
    // cope with; Tiled lays out its own files in this way.
    return "<data encoding=\"base64\"" + attribute + ">\n   " + Base64(Compress(compression, bytes)) + "\n  </data>";
}

TEST(ZarnmapImport, MapsThatTiledWroteImportInEveryLayerFormat) {
    const std::vector<std::uint8_t> expected = ReadBytes(TiledFolder() + "/expected.map");
    // Ties kIds to the fixture file, since later tests compare with MapBytes over the same ids.
    // The assert stops before the imports, whose results would say little if the two differed.
    ASSERT_EQ(expected, MapBytes(kWidth, kHeight, kIds));
    TempFolder folder;
    for (const char* name : {"csv", "base64", "zlib", "gzip", "zstd", "xml", "external-tileset"}) {
        SCOPED_TRACE(name);
        const std::string out = folder.Path(std::string(name) + ".map");
        const ZarnmapResult result = Import(TiledFolder() + "/" + name + ".tmx", out);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        EXPECT_EQ(ReadBytes(out), expected);
    }
}

// A tile set file's image is found from the tile set file's folder, the TMX file's from its own.
TEST(ZarnmapImport, TileSetFilesFindTheirImageFromTheirOwnFolder) {
    TempFolder folder;
    // The picture is not in the folder of in.tmx, so looking for it there would fail. The map
    // gives firstgid 3 for the tile set file, so its tiles have ids 3 and 4, as with TileSetB().
    WriteText(folder.Path("in.tmx"), Tmx(TileSetA() + "<tileset firstgid=\"3\" source=\"" + TiledFolder() +
                                         "/b.tsx\"/>" + Layer(Csv(kIds))));
    const ZarnmapResult result = Import(folder.Path("in.tmx"), folder.Path("out.map"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(folder.Path("out.map")), MapBytes(kWidth, kHeight, kIds));
}

// Large enough that decompression takes several steps: the ids arrive whole and in order.
TEST(ZarnmapImport, LargeLayersArriveWholeInEveryEncoding) {
    constexpr int kSide = 600;
    std::vector<std::uint32_t> ids(kSide * kSide);
    // The ids stay within 0 to 4, the valid range. Adding the row number i / 600 matters, because
    // 600 * 7 is a multiple of 5 and the rows would otherwise be equal: row 0 starts 0, 2, 4, 1, 3
    // and row 1 starts 1, 3, 0, 2, 4. So a row swapped with its neighbour shows.
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = (i * 7 + i / kSide) % 5;
    const std::vector<std::uint8_t> bytes = LittleEndian(ids);
    TempFolder folder;
    for (const char* compression : {"csv", "", "zlib", "gzip", "zstd"}) {
        SCOPED_TRACE(compression);
        // "csv" picks the text form here and is not a compression; the empty string gives base64
        // without one.
        const std::string data = std::string(compression) == "csv" ? Csv(ids) : Binary(compression, bytes);
        WriteText(folder.Path("big.tmx"),
                  Tmx(TileSetA() + TileSetB() +
                          "<layer name=\"L\" width=\"600\" height=\"600\">" + data + "</layer>",
                      kSide, kSide));
        const ZarnmapResult result = Import(folder.Path("big.tmx"), folder.Path("big.map"));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(ReadBytes(folder.Path("big.map")) == MapBytes(kSide, kSide, ids));
    }
}

// The extra layer in any encoding, and its tile set embedded or in a .tsx file; tiles of a
// value tile set without the property are no matter until a cell names them.
TEST(ZarnmapImport, TheLayerExtraGivesTheCellsTheirExtraValues) {
    TempFolder folder;
    // The file itself says firstgid 0, while the map that refers to it says 5. kExtraIds counts
    // from 5, so the number has to come from the map.
    WriteText(folder.Path("values.tsx"), "<?xml version=\"1.0\"?>\n" + ExtraTileSet(0, {"7", "300"}));
    const std::string tiles = TileSetA() + TileSetB();
    const std::string layer = Layer(Csv(kIds));
    std::string withoutValue = ExtraTileSet(5, {"7", "300"});
    // Adds tile 2, id 7 on the map, whose property is named "kind" and not "extra". No cell of
    // kExtraIds has id 7, so the map still imports; one of the refusals puts id 7 into a cell.
    withoutValue.insert(withoutValue.find("</tileset>"),
                        "<tile id=\"2\"><properties><property name=\"kind\" value=\"1\"/></properties></tile>");
    const std::pair<const char*, std::string> cases[] = {
        {"csv", Tmx(tiles + ExtraTileSet(5, {"7", "300"}) + layer + Layer(Csv(kExtraIds), "extra"))},
        {"zlib", Tmx(tiles + ExtraTileSet(5, {"7", "300"}) + layer +
                     Layer(Binary("zlib", LittleEndian(kExtraIds)), "extra"))},
        {"tsx", Tmx(tiles + "<tileset firstgid=\"5\" source=\"values.tsx\"/>" + layer + Layer(Csv(kExtraIds), "extra"))},
        {"tile without a value", Tmx(tiles + withoutValue + layer + Layer(Csv(kExtraIds), "extra"))},
    };
    for (const auto& [name, tmx] : cases) {
        SCOPED_TRACE(name);
        WriteText(folder.Path("in.tmx"), tmx);
        const ZarnmapResult result = Import(folder.Path("in.tmx"), folder.Path("out.map"));
        // The cases expect the same bytes, and a refused import would leave the out.map of the
        // case before in place, so the status is what tells such a failure apart.
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadBytes(folder.Path("out.map")), MapBytes(kWidth, kHeight, kIds, kExtras));
    }
    const ZarnmapResult tiled = Import(TiledFolder() + "/extra.tmx", folder.Path("tiled.map"));
    EXPECT_EQ(tiled.status, 0) << tiled.err;
    EXPECT_EQ(ReadBytes(folder.Path("tiled.map")), ReadBytes(TiledFolder() + "/extra.map"));
}

TEST(ZarnmapImport, TmxThenImportGivesBackTheSameMapFile) {
    TempFolder folder;
    // A fixed seed, and a generator whose sequence the C++ standard fixes, give the same ids in
    // each run, so a failure can be repeated.
    std::mt19937 random(16);
    std::vector<std::uint32_t> ids(300 * 200);
    for (std::uint32_t& id : ids) id = random() % 5;
    WriteBytes(folder.Path("random.map"), MapBytes(300, 200, ids));
    // Extras of every size, 0 in most cells as in maps, and more than one row of value tiles.
    std::vector<std::uint16_t> extras(ids.size());
    // With 0 to 39 added, the ranges are 1 to 40, 300 to 339 and 65496 to 65535, the last ending
    // exactly at the largest 16-bit value.
    const std::uint16_t firstValues[] = {1, 300, 65496};
    // random() % 3 is non-zero for about two cells in three, which get 0. The others share at most
    // 3 * 40 = 120 different values.
    for (std::uint16_t& extra : extras) extra = random() % 3 ? 0 : firstValues[random() % 3] + random() % 40;
    WriteBytes(folder.Path("extras.map"), MapBytes(300, 200, ids, extras));
    const std::string samples = std::getenv("ZARN_SAMPLES");
    const std::pair<std::string, std::string> cases[] = {
        {samples, samples + "/sample.map"},
        {TiledFolder(), TiledFolder() + "/expected.map"},
        {TiledFolder(), folder.Path("random.map")},
        {TiledFolder(), folder.Path("extras.map")},
    };
    for (const auto& [tiles, mapPath] : cases) {
        SCOPED_TRACE(mapPath);
        const std::string descriptor = tiles == samples ? "sample.td" : "tiles.td";
        const ZarnmapResult tmx = RunZarnmapIn(tiles, {"tmx", descriptor, mapPath, folder.Path("map.tmx")});
        // An assert, because import would otherwise read the map.tmx left by the case before.
        ASSERT_EQ(tmx.status, 0) << tmx.err;
        const ZarnmapResult back =
            RunZarnmapIn(tiles, {"import", descriptor, folder.Path("map.tmx"), folder.Path("back.map")});
        ASSERT_EQ(back.status, 0) << back.err;
        // The bytes can match only where empty cells hold 65535, the index import gives for id 0;
        // MapBytes writes just that.
        EXPECT_TRUE(ReadBytes(folder.Path("back.map")) == ReadBytes(mapPath));
    }
}

// A picture that two lines of the descriptor name is two tile sets, each numbered as its line.
TEST(ZarnmapImport, APictureNamedTwiceKeepsBothNumberings) {
    TempFolder folder;
    // One 32 x 32 picture is one tile, so the two lines of the descriptor give tile 0 and tile 1
    // with the same look. The colour parts grow by 8 a pixel up to 31 * 8 = 248, so each fits its
    // byte.
    WriteBmp24(folder.Path("t.bmp"), 32, 32, [](int x, int y) { return static_cast<std::uint32_t>(x * 8 << 8 | y * 8); });
    WriteText(folder.Path("twice.td"), "PictureCount = 2\nPicture[0] = t.bmp\nPicture[1] = t.bmp\n");
    // The first cell uses the tile of Picture[0], the second that of Picture[1]. Were the tile
    // sets matched by picture alone, both cells would come back with the same index.
    WriteMap(folder.Path("map.map"), 2, 1, {{0, 0}, {1, 0}});
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "twice.td", "map.map", "map.tmx"}).status, 0);
    const std::string tmx = ReadText(folder.Path("map.tmx"));
    EXPECT_NE(tmx.find("<tileset firstgid=\"1\""), std::string::npos);
    EXPECT_NE(tmx.find("<tileset firstgid=\"2\""), std::string::npos);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"import", "twice.td", "map.tmx", "back.map"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(folder.Path("back.map")), ReadBytes(folder.Path("map.map")));
}

// tmx writes every index that names no tile as 0; the extras come back as they were.
TEST(ZarnmapImport, OtherEmptyIndicesComeBackAsTmxWritesThem) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "map.tmx"}).status, 0);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"import", "tiles.td", "map.tmx", "back.map"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<cMapCell> cells = FixtureCells();
    // The original index is lost in the TMX file, where such a cell is id 0, so the expected map
    // has 65535 there. The extras are left alone, also in cells without a tile.
    for (cMapCell& cell : cells) {
        if (cell.tileIndex >= kFixtureTileCount) cell.tileIndex = 0xFFFF;
    }
    WriteMap(folder.Path("expected.map"), kFixtureMapWidth, kFixtureMapHeight, cells);
    EXPECT_EQ(ReadBytes(folder.Path("back.map")), ReadBytes(folder.Path("expected.map")));
}

// Tiled, where it is installed, loads the TMX file of a map with extras and writes it again as
// its own; that file imports to the same bytes.
TEST(ZarnmapImport, AMapWithExtrasComesBackThroughTiled) {
    const std::string tiled = "/usr/bin/tiled";
    if (!FileExists(tiled)) GTEST_SKIP() << "Tiled is not installed";
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "map.tmx"}).status, 0);
    // env sets the two variables and then starts Tiled, so its settings belong to the temporary
    // folder and not to the user who runs the tests.
    const ZarnmapResult saved = RunProgramIn("/usr/bin/env", folder.Path(),
                                             {"HOME=" + folder.Path(), "XDG_CONFIG_HOME=" + folder.Path(".config"),
                                              tiled, "--export-map", "map.tmx", "tiled.tmx"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    // Tiled puts this attribute into the maps it saves, so finding it shows that tiled.tmx is
    // Tiled's own writing.
    ASSERT_NE(ReadText(folder.Path("tiled.tmx")).find("tiledversion="), std::string::npos);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"import", "tiles.td", "tiled.tmx", "back.map"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The comparison is with an import of map.tmx and not with map.map, because indices that name
    // no tile turn into 65535 on the way through TMX.
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"import", "tiles.td", "map.tmx", "ours.map"}).status, 0);
    EXPECT_EQ(ReadBytes(folder.Path("back.map")), ReadBytes(folder.Path("ours.map")));
}

// One refused import. A case leaves out the last members where their defaults will do; one that
// sets out has to give files first, as the two cases about an output that cannot be written do
// with {}.
struct Refusal {
    std::string tmx;   // written as in.tmx
    std::string line;  // the one line on standard error; "@" stands for in.tmx's path
    std::vector<std::pair<std::string, std::string>> files = {};  // more files beside it
    std::string out = "";  // OUT.map when not out.map beside in.tmx, which holds "old" before
};

// The bytes without their last `count`.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t count) {
    // The count may not exceed the size, as the unsigned difference would wrap round to a huge
    // one. Taking 12 bytes off a gzip stream removes its 8-byte trailer and the last 4 bytes of
    // the deflate data.
    bytes.resize(bytes.size() - count);
    return bytes;
}

// Changes a copy and leaves kIds as it is. The position has to be less than the size and counts
// row by row: 1 is row 0, column 1, 7 is row 1, column 2, and 14 is row 2, column 4, as the
// messages say.
std::vector<std::uint32_t> With(std::size_t at, std::uint32_t id, std::vector<std::uint32_t> ids = kIds) {
    ids[at] = id;
    return ids;
}
std::vector<std::uint32_t> ExtraWith(std::size_t at, std::uint32_t id) { return With(at, id, kExtraIds); }

TEST(ZarnmapImport, RefusesWhatItCannotTakeWithOneLineSayingWhat) {
    const std::string tiles = TileSetA() + TileSetB();
    const std::string values = tiles + ExtraTileSet(5, {"7", "300"});
    // 14 ids, one fewer than the map has cells; longIds has 16, one more. They are the nearest
    // wrong counts on both sides.
    const std::vector<std::uint32_t> shortIds(kIds.begin(), kIds.end() - 1);
    std::vector<std::uint32_t> longIds = kIds;
    longIds.push_back(1);
    // Leaves out infinite, so that the case of an infinite map can add it; an attribute given
    // twice would not be well-formed XML.
    const std::string mapOf = "orientation=\"orthogonal\" tilewidth=\"32\" tileheight=\"32\"";
    // The top four bits of a TMX id are flags for flipping and rotating, so 0x80000002 is id 2
    // flipped and 0x10000001 is id 1 with the lowest flag set. The text 4294967296 is 2 to the
    // power 32, the first number past 32 bits. AAAAAAA= decodes to 5 bytes, one id and one byte of
    // the next. Text quoted from the map must not break the single line: a line break shows as a
    // space, and 100 digits are cut to 80.
    const Refusal cases[] = {
        {Tmx(With(1, 0x80000002)), "@: the tile at row 0, column 1 is flipped or rotated; a map cell holds tiles only "
                                   "as they stand"},
        {Tmx(With(7, 0x10000001)), "@: the tile at row 1, column 2 is flipped or rotated; a map cell holds tiles only "
                                   "as they stand"},
        {Tmx(With(14, 5)), "@: the tile at row 2, column 4 has id 5, past the 2 tiles of tile set 'b'"},
        {Tmx(TileSetB() + Layer(Csv(kIds))), "@: the tile at row 0, column 0 has id 1, which no tile set holds"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 3, "orientation=\"isometric\" tilewidth=\"32\" tileheight=\"32\""),
         "@: the map is isometric; only orthogonal maps import"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 3, "orientation=\"iso&#10;metric\" tilewidth=\"32\" tileheight=\"32\""),
         "@: the map is iso metric; only orthogonal maps import"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 3, "orientation=\"orthogonal\" tilewidth=\"16\" tileheight=\"16\""),
         "@: the map's tiles are 16 x 16 pixels; only 32 x 32 tiles import"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 3, mapOf + " infinite=\"1\""),
         "@: the map is infinite; only maps of a fixed size import"},
        {Tmx(tiles + Layer(Csv(kIds)), 0, 3), "@: the map is 0 x 3 cells; the editor takes 1 to 1024 cells a side"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 1025), "@: the map is 5 x 1025 cells; the editor takes 1 to 1024 cells a side"},
        {Tmx(tiles + Layer(Csv(kIds)) + Layer(Csv(kIds), "Top")),
         "@: the map has more than one tile layer ('Ground' and 'Top'); a second one imports only as the layer "
         "'extra'"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(kExtraIds), "extra") + Layer(Csv(kIds), "Top")),
         "@: the map has more than one tile layer ('Ground' and 'Top'); a second one imports only as the layer "
         "'extra'"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(kExtraIds), "extra") + Layer(Csv(kExtraIds), "extra")),
         "@: the map has two layers named 'extra'; one imports as the extra values"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(shortIds), "extra")),
         "@: the layer 'extra': the layer holds 14 tiles, the map has 15 cells"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Binary("zstd", LittleEndian(longIds)), "extra")),
         "@: the layer 'extra': the layer holds more tiles than the map's 15 cells"},
        {Tmx(values + Layer(Csv(kIds)) + Layer("<data encoding=\"csv\">0,5,x</data>", "extra")),
         "@: the layer 'extra': the layer's CSV data holds something other than tile ids and commas"},
        {Tmx(values + Layer(Csv(kIds)) + Layer("<data><tile gid=\"5\"/></data>", "extra")),
         "@: the layer 'extra': the layer holds 1 tile, the map has 15 cells"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(kExtraIds), "extra", 4)),
         "@: the layer 'extra' is 4 x 3 cells, the map 5 x 3"},
        {Tmx(values + Layer(Csv(kIds)) + Layer("", "extra")), "@: the layer 'extra' has no data"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(ExtraWith(1, 0x40000005)), "extra")),
         "@: the extra value at row 0, column 1 is flipped or rotated; a map cell holds tiles only as they stand"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(ExtraWith(7, 2)), "extra")),
         "@: the extra value at row 1, column 2 has id 2, a tile of tile set 'a', which holds no extra values"},
        {Tmx(values + Layer(Csv(kIds)) + Layer(Csv(ExtraWith(14, 7)), "extra")),
         "@: the extra value at row 2, column 4 has id 7, a tile of tile set 'extra', without an extra value"},
        {Tmx(values + Layer(Csv(With(3, 6))) + Layer(Csv(kExtraIds), "extra")),
         "@: the tile at row 0, column 3 has id 6, a tile of tile set 'extra', which holds extra values, not tiles"},
        {Tmx(tiles + ExtraTileSet(5, {"7", "70000"}) + Layer(Csv(kIds))),
         "@: <property> has value=\"70000\", not an extra value from 0 to 65535"},
        {Tmx(tiles + ExtraTileSet(5, {"-1"}) + Layer(Csv(kIds))),
         "@: <property> has value=\"-1\", not an extra value from 0 to 65535"},
        {Tmx(tiles + ExtraTileSet(5, {std::string(100, '9')}) + Layer(Csv(kIds))),
         "@: <property> has value=\"" + std::string(80, '9') + "...\", not an extra value from 0 to 65535"},
        {Tmx(tiles + "<tileset firstgid=\"5\" name=\"v\"><tile id=\"one\"/></tileset>" + Layer(Csv(kIds))),
         "@: <tile> has id=\"one\", not a tile id"},
        {Tmx(tiles + "<tileset firstgid=\"5\" source=\"values.tsx\"/>" + Layer(Csv(kIds))),
         "@: tile set file values.tsx: <property> has value=\"x\", not an extra value from 0 to 65535",
         {{"values.tsx", ExtraTileSet(0, {"x"})}}},
        {Tmx(tiles + Layer(Csv(kIds)) + "<objectgroup id=\"2\" name=\"Things\"/>"),
         "@: the map has an object layer ('Things'); only one tile layer imports"},
        {Tmx(tiles + "<imagelayer id=\"2\" name=\"Sky\"/>" + Layer(Csv(kIds))),
         "@: the map has an image layer ('Sky'); only one tile layer imports"},
        {Tmx(tiles + "<group id=\"2\" name=\"All\">" + Layer(Csv(kIds)) + "</group>"),
         "@: the map has a group layer ('All'); only one tile layer imports"},
        {Tmx(tiles), "@: the map has no tile layer"},
        {Tmx(tiles + Layer(Csv(kIds), "Ground", 4)), "@: the layer 'Ground' is 4 x 3 cells, the map 5 x 3"},
        {Tmx(tiles + Layer(Csv(shortIds))), "@: the layer holds 14 tiles, the map has 15 cells"},
        {Tmx(tiles + Layer(Csv(longIds))), "@: the layer holds more tiles than the map's 15 cells"},
        {Tmx(tiles + Layer(Binary("zlib", LittleEndian(longIds)))),
         "@: the layer holds more tiles than the map's 15 cells"},
        {Tmx(tiles + Layer(Binary("zstd", LittleEndian(shortIds)))), "@: the layer holds 14 tiles, the map has 15 cells"},
        {Tmx(tiles + Layer("<data encoding=\"csv\">1,2,x</data>")),
         "@: the layer's CSV data holds something other than tile ids and commas"},
        {Tmx(tiles + Layer("<data encoding=\"csv\">4294967296</data>")),
         "@: the layer's CSV data holds a tile id beyond 32 bits"},
        {Tmx(tiles + Layer("<data encoding=\"hex\">00</data>")),
         "@: the layer's data has the encoding 'hex'; import knows csv and base64"},
        {Tmx(tiles + Layer("<data encoding=\"base64\" compression=\"lz4\">AAAA</data>")),
         "@: the layer's data is compressed with 'lz4'; import knows zlib, gzip and zstd"},
        {Tmx(tiles + Layer("<data encoding=\"base64\">AA*A</data>")), "@: the layer's base64 data is damaged"},
        {Tmx(tiles + Layer("<data encoding=\"base64\">AAAAAAA=</data>")), "@: the layer's data ends inside a tile id"},
        {Tmx(tiles + Layer("<data encoding=\"base64\" compression=\"zlib\">" + Base64({1, 2, 3, 4, 5, 6}) + "</data>")),
         "@: the layer's zlib data is damaged"},
        {Tmx(tiles + Layer("<data encoding=\"base64\" compression=\"gzip\">" +
                           Base64(Cut(Compress("gzip", LittleEndian(kIds)), 12)) +
                           "</data>")),
         "@: the layer's gzip data is damaged"},
        {Tmx(tiles + Layer("<data encoding=\"base64\" compression=\"zstd\">" +
                           Base64(Cut(Compress("zstd", LittleEndian(kIds)), 10)) +
                           "</data>")),
         "@: the layer's zstd data is damaged"},
        {Tmx(TileSetA(" columns=\"2\" margin=\"1\"") + TileSetB() + Layer(Csv(kIds))),
         "@: tile set 'a' has a margin or spacing around its tiles; import takes tiles cut edge to edge"},
        {Tmx(TileSetA(" columns=\"3\"") + TileSetB() + Layer(Csv(kIds))), "@: tile set 'a' has 3 columns, its picture 2"},
        {Tmx(TileSetA() + "<tileset firstgid=\"3\" name=\"b\" tilewidth=\"16\" tileheight=\"16\"><image source=\"" +
             TiledFolder() + "/pictures/b.bmp\"/></tileset>" + Layer(Csv(kIds))),
         "@: tile set 'b' has 16 x 16 tiles; only 32 x 32 tiles import"},
        {Tmx(tiles + TileSet(5, "c", "", "c.bmp") + Layer(Csv(kIds))),
         "@: tile set 'c' shows c.bmp, which is not a picture of tiles.td with 32 x 32 tiles",
         {{"c.bmp", ""}}},
        {Tmx(tiles + "<tileset firstgid=\"5\" name=\"pieces\" tilewidth=\"32\" tileheight=\"32\"><tile id=\"0\">"
                     "<image source=\"c.bmp\"/></tile></tileset>" + Layer(Csv(kIds))),
         "@: tile set 'pieces' is not cut from one picture; import takes tile sets cut from the pictures of tiles.td"},
        {Tmx(TileSetA() + "<tileset firstgid=\"3\" source=\"missing.tsx\"/>" + Layer(Csv(kIds))),
         "@: tile set file missing.tsx: no such file"},
        {Tmx(TileSetA() + "<tileset firstgid=\"3\" source=\"map.tsx\"/>" + Layer(Csv(kIds))),
         "@: tile set file map.tsx: not a tile set file: its root element is <map>", {{"map.tsx", "<map/>"}}},
        {Tmx(TileSetA() + "<tileset source=\"b.tsx\"/>" + Layer(Csv(kIds))), "@: a tile set has no firstgid of 1 or more"},
        {Tmx(tiles + Layer(Csv(kIds)), 5, 3, "orientation=\"orthogonal\" tilewidth=\"wide\" tileheight=\"32\""),
         "@: <map> has tilewidth=\"wide\", not a whole number"},
        {Tmx(tiles + "<layer name=\"Open\">"), "@: not a TMX file: line 4, column 3: mismatched tag"},
        {"<tileset/>", "@: not a TMX file: its root element is <tileset>"},
        {Tmx(kIds), "zarnmap: no/such/out.map: cannot be written: No such file or directory", {}, "no/such/out.map"},
        {Tmx(kIds), "zarnmap: /dev/full: cannot be written: No space left on device", {}, "/dev/full"},
    };
    TempFolder folder;
    const std::string tmxPath = folder.Path("in.tmx");
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.line);
        WriteText(tmxPath, c.tmx);
        // These files stay in the folder for the cases that follow, so missing.tsx has to be a
        // name that no case writes.
        for (const auto& [name, text] : c.files) WriteText(folder.Path(name), text);
        // A case's own path goes to the program as it is: no/such/out.map counts from the folder
        // Import runs in, and /dev/full fails writes as a full disk would.
        const std::string out = c.out.empty() ? folder.Path("out.map") : c.out;
        if (c.out.empty()) WriteText(out, "old");
        const ZarnmapResult result = Import(tmxPath, out);
        std::string line = c.line;
        // Turns "@: the map has no tile layer" into "zarnmap: ", the path of in.tmx and the rest
        // from the colon on. The two cases without "@" hold their whole line already.
        if (line.starts_with("@")) line = "zarnmap: " + tmxPath + line.substr(1);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, line + "\n");
        if (c.out.empty()) {
            EXPECT_EQ(ReadText(out), "old") << "a refused import leaves OUT.map alone";
        }
    }
}

TEST(ZarnmapImport, RefusesFilesThatDoNotOpen) {
    TempFolder folder;
    WriteText(folder.Path("in.tmx"), Tmx(kIds));
    // One operand at a time is wrong: missing.td comes with a good map, and the bad map paths come
    // with a good descriptor. So the line expected can have one cause.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"missing.td", folder.Path("in.tmx")}, "zarnmap: missing.td: no such file"},
        {{"tiles.td", folder.Path("none.tmx")},
         "zarnmap: " + folder.Path("none.tmx") + ": no such file"},
        {{"tiles.td", folder.Path()}, "zarnmap: " + folder.Path() + ": a folder, not a file"},
    };
    for (const auto& [operands, line] : cases) {
        SCOPED_TRACE(line);
        const ZarnmapResult result =
            RunZarnmapIn(TiledFolder(), {"import", operands[0], operands[1], folder.Path("out.map")});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, line + "\n");
        EXPECT_FALSE(FileExists(folder.Path("out.map")));
    }
}

}  // namespace
