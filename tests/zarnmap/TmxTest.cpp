// zarnmap tmx: the TMX text for the fixture, the samples' tile sets and layer, and the paths a
// TMX file cannot carry as they stand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

namespace fs = std::filesystem;

TEST(ZarnmapTmx, WritesTheFixtureAsOrthogonalMapWithOneTileSetPerSheet) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    fs::create_directories(folder.Path("out/deep"));
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "out/deep/map.tmx"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // c.bmp yields no tile and gets no tile set; cells 4 and 65535 name no tile and are 0.
    EXPECT_EQ(ReadText(folder.Path("out/deep/map.tmx")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"3\" height=\"2\" "
              "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" backgroundcolor=\"#000000\" nextlayerid=\"2\" "
              "nextobjectid=\"1\">\n"
              " <tileset firstgid=\"1\" name=\"a\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"2\">\n"
              "  <image source=\"../../a.bmp\" width=\"64\" height=\"32\"/>\n"
              " </tileset>\n"
              " <tileset firstgid=\"3\" name=\"b\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"1\">\n"
              "  <image source=\"../../sheets/b.bmp\" width=\"32\" height=\"80\"/>\n"
              " </tileset>\n"
              " <layer id=\"1\" name=\"Tiles\" width=\"3\" height=\"2\">\n"
              "  <data encoding=\"csv\">\n"
              "1,2,3,\n"
              "4,0,0\n"
              "</data>\n"
              " </layer>\n"
              "</map>\n");
}

TEST(ZarnmapTmx, SamplesKeepTheDescriptorsNumberingAndFindTheirSheets) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    TempFolder folder;
    const std::string tmxPath = folder.Path("sample.tmx");
    const ZarnmapResult result = RunZarnmapIn(samples, {"tmx", "sample.td", "sample.map", tmxPath});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string tmx = ReadText(tmxPath);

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
    for (std::size_t at = 4, cell = 1; at + 4 <= map.size(); at += 4, ++cell) {
        csv += std::to_string((map[at] | map[at + 1] << 8) + 1);
        csv += at + 8 <= map.size() ? (cell % width == 0 ? ",\n" : ",") : "\n";
    }
    const std::size_t data = tmx.find("<data encoding=\"csv\">\n");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(tmx.substr(data + 22, csv.size() + 7), csv + "</data>");
}

TEST(ZarnmapTmx, EscapesPathsForXmlAndRefusesPathsThatAreNotUtf8) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    fs::copy_file(folder.Path("a.bmp"), folder.Path("a&b.bmp"));
    fs::copy_file(folder.Path("a.bmp"), folder.Path("\xff.bmp"));
    WriteText(folder.Path("amp.td"), "PictureCount = 1\nPicture[0] = a&b.bmp\n");
    WriteText(folder.Path("latin.td"), "PictureCount = 1\nPicture[0] = \xff.bmp\n");

    const ZarnmapResult escaped = RunZarnmapIn(folder.Path(), {"tmx", "amp.td", "map.map", "amp.tmx"});
    ASSERT_EQ(escaped.status, 0) << escaped.err;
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
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "map.map", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: /dev/full: cannot be written: no space left on device\n");
    EXPECT_TRUE(FileExists("/dev/full"));
}

}  // namespace
