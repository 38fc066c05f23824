// zarnmap thumbnail: the descriptor it finds beside the map, the picture scaled to fit the size
// asked for, and the thumbnailer entry run as a file manager runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "PngPicture.h"
#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

namespace fs = std::filesystem;

// The fixture tile set and map, the descriptor renamed to `descriptor` ("" for none).
void WriteMapWithTiles(const TempFolder& folder, const std::string& descriptor) {
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    if (descriptor.empty())
        fs::remove(folder.Path("tiles.td"));
    else if (descriptor != "tiles.td")
        fs::rename(folder.Path("tiles.td"), folder.Path(descriptor));
}

TEST(ZarnmapThumbnail, DrawsWithTheDescriptorBesideTheMapOrTheOnlyOneInItsFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> descriptors;  // the first is the fixture's, any other a stray one
        int status;
    };
    const Case cases[] = {
        {"the map's own name", {"map.td", "other.td"}, 0},
        {"the only one, in capitals", {"TILES.TD"}, 0},
        {"none", {""}, 1},
        {"two, neither the map's", {"tiles.td", "other.td"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder, elsewhere;
        WriteMapWithTiles(folder, c.descriptors.front());
        for (std::size_t i = 1; i < c.descriptors.size(); ++i) WriteText(folder.Path(c.descriptors[i]), "PictureCount = 0\n");
        const ZarnmapResult result = RunZarnmapIn(elsewhere.Path(), {"thumbnail", folder.Path("map.map"), "out.png"});
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(FileExists(elsewhere.Path("out.png")), c.status == 0);
        if (c.status != 0) {
            EXPECT_EQ(result.LastErrorLine(), "zarnmap: " + folder.Path("map.map") +
                                                  ": no tile descriptor to draw it with: neither map.td beside it nor "
                                                  "a single .td file in its folder");
        }
    }
}

// Larger than the map, the thumbnail is the map's own picture; smaller, the picture scaled down
// with its sides in proportion, transparent where cells name no tile.
TEST(ZarnmapThumbnail, FitsTheMapIntoTheSizeAskedFor) {
    TempFolder folder;
    WriteMapWithTiles(folder, "tiles.td");
    ASSERT_EQ(RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "render.png"}).status, 0);
    Image rendered;
    ASSERT_TRUE(LoadPngWithAlpha(folder.Path("render.png"), rendered));
    struct Case {
        std::vector<std::string> options;
        int width, height;
    };
    for (const Case& c : {Case{{}, 96, 64}, Case{{"-s", "48"}, 48, 32}, Case{{"--size=24"}, 24, 16}, Case{{"-s", "1"}, 1, 1}}) {
        SCOPED_TRACE(c.width);
        std::vector<std::string> arguments = {"thumbnail"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"map.map", "thumb"});
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        Image thumbnail;
        ASSERT_TRUE(LoadPngWithAlpha(folder.Path("thumb"), thumbnail));
        ASSERT_EQ(thumbnail.width, c.width);
        ASSERT_EQ(thumbnail.height, c.height);
        if (c.width == rendered.width) {
            EXPECT_TRUE(thumbnail.pixels == rendered.pixels);
        } else if (c.width > 3) {
            // Cells (1, 1) and (1, 2) name no tile; the others all do.
            const int cell = c.width / 3;
            EXPECT_EQ(thumbnail.At(2 * cell + cell / 2, cell + cell / 2) >> 24, 0u);
            EXPECT_EQ(thumbnail.At(cell / 2, cell + cell / 2) >> 24, 255u);
        }
    }
}

// The words of the entry's Exec line, each field code replaced as a file manager replaces it.
std::vector<std::string> ExecWords(const std::string& entry, const std::string& input, const std::string& output,
                                   const std::string& size) {
    std::smatch exec;
    EXPECT_TRUE(std::regex_search(entry, exec, std::regex("\nExec=([^\n]*)")));
    std::istringstream line(exec[1].str());
    std::vector<std::string> words;
    for (std::string word; line >> word;)
        words.push_back(word == "%i" ? input : word == "%o" ? output : word == "%s" ? size : word);
    return words;
}

// The installed entry names the map type and zarnmap; its command, run as a file manager runs
// it (here on a map whose folder has blanks in its name), writes the thumbnail.
TEST(ZarnmapThumbnail, TheThumbnailerEntryMakesAThumbnail) {
    const std::string entry = ReadText(std::string(ZARN_DATA_DIR) + "/zarn-map-editor.thumbnailer");
    ASSERT_TRUE(entry.starts_with("[Thumbnailer Entry]\n"));
    EXPECT_NE(entry.find("\nTryExec=zarnmap\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-zarn-map;\n"), std::string::npos);
    EXPECT_NE(ReadText(std::string(ZARN_DATA_DIR) + "/zarn-map-editor-mime.xml")
                  .find("<mime-type type=\"application/x-zarn-map\">"),
              std::string::npos);

    TempFolder folder;
    fs::create_directory(folder.Path("my maps"));
    const std::string samples = std::getenv("ZARN_SAMPLES");
    for (const char* name : {"sample.td", "sample.map", "terrain.bmp", "buildings.bmp"})
        fs::copy_file(samples + "/" + name, folder.Path(std::string("my maps/") + name));
    std::vector<std::string> words =
        ExecWords(entry, folder.Path("my maps/sample.map"), folder.Path("thumbnail-XXXXXX"), "128");
    ASSERT_EQ(words.front(), "zarnmap");
    words.erase(words.begin());
    const ZarnmapResult result = RunZarnmapIn("/", words);
    ASSERT_EQ(result.status, 0) << result.err;
    Image thumbnail;
    ASSERT_TRUE(LoadPngWithAlpha(folder.Path("thumbnail-XXXXXX"), thumbnail));
    EXPECT_EQ(thumbnail.width, 128);
    EXPECT_EQ(thumbnail.height, 96);
}

}  // namespace
