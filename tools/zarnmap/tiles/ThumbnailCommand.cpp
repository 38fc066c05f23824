// zarnmap thumbnail [-s SIZE] MAP.map OUT.png: the map scaled down to fit SIZE x SIZE pixels,
// drawn with the tiles of the descriptor beside it, as file managers ask of a thumbnailer.
#include <strings.h>

#include <filesystem>
#include <vector>

#include "AcceptedSheets.h"
#include "DisplayScope.h"
#include "MapFile.h"
#include "OutputStream.h"
#include "PngStream.h"
#include "RenderOutput.h"
#include "Report.h"
#include "ThumbnailRows.h"
#include "TileCommands.h"

namespace {

namespace fs = std::filesystem;

// Case is ignored, so the folder scan also accepts TILES.TD, while the name tried beside the map
// ends in lower-case .td.
bool IsDescriptor(const fs::path& path) { return strcasecmp(path.extension().c_str(), ".td") == 0; }

// MAP.td beside MAP.map, or else the only .td file in the map's folder; false when neither is.
bool FindDescriptor(const std::string& mapPath, std::string& descriptor) {
    std::error_code error;
    fs::path beside = fs::path(mapPath).replace_extension(".td");
    if (fs::is_regular_file(beside, error)) {
        descriptor = beside.string();
        return true;
    }
    // A bare file name has an empty parent path, which the iterator cannot open, so "." stands in
    // for it below.
    const fs::path folder = fs::path(mapPath).parent_path();
    std::vector<fs::path> found;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end; entry.increment(error))
        if (IsDescriptor(entry->path()) && entry->is_regular_file(error)) found.push_back(entry->path());
    // Two or more candidates count as none, because nothing here tells which one the map was made
    // with.
    if (found.size() != 1) return false;
    descriptor = found.front().string();
    return true;
}

bool WriteThumbnail(const cTileMap& map, const TileAtlas& atlas, int size, OutputStream& out, std::string& problem) {
    const int pictureWidth = map.GetWidth() * kAtlasTileSide, pictureHeight = map.GetHeight() * kAtlasTileSide;
    // The longer side decides the scale, and the cap of 1 keeps small maps from being enlarged.
    // With 32-pixel tiles and size 256, a map of 100 x 50 tiles is 3200 x 1600 pixels, so the
    // scale is 0.08 and the thumbnail 256 x 128.
    const double scale = std::min(1.0, static_cast<double>(size) / std::max(pictureWidth, pictureHeight));
    const int width = ThumbnailSide(pictureWidth, scale), height = ThumbnailSide(pictureHeight, scale);
    PngStream png(out, kDefaultPngLevel);
    // One row is reused for the whole picture, which works because WriteRows copies the pixels
    // before it returns.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    bool written = png.Begin(width, height, PngPixels::Rgba);
    for (int y = 0; written && y < height; ++y) {
        DrawThumbnailRow(map, atlas, scale, y, width, row.data());
        written = png.WriteRows(row.data(), 1);
    }
    // Finish runs only after every row was accepted; it compresses the rows still held and ends
    // the PNG.
    written = written && png.Finish();
    // This text stays empty when only the output failed, and WritePicture then takes the reason
    // from Close.
    if (!written) problem = png.Problem();
    return written;
}

}  // namespace

int RunThumbnail(const CommandArguments& arguments) {
    const std::string& mapPath = arguments.operands[0];
    cTileMap map;
    std::string problem, descriptor;
    if (!LoadMapFile(mapPath, map, problem)) return Fail(problem);
    if (!FindDescriptor(mapPath, descriptor))
        return Fail(mapPath + ": no tile descriptor to draw it with: neither " +
                    fs::path(mapPath).replace_extension(".td").filename().string() +
                    " beside it nor a single .td file in its folder");
    // The display must be up before the sheets are loaded, and it stays up until this function
    // returns. Map and descriptor problems are reported before it is started.
    DisplayScope display;
    if (!display.IsUp()) return Fail("the display could not be brought up");
    std::vector<TileSheet> sheets;
    const bool loaded = LoadAcceptedSheets(descriptor, map.GetTileSet(), sheets, problem);
    // The result is kept in `loaded` so that the tile set is released on failure too; drawing
    // needs only the atlas and the map's cells.
    map.ReleaseTileSet();
    if (!loaded) return Fail(problem);
    TileAtlas atlas;
    // No background is given, so the atlas keeps each pixel's alpha in four bytes, the layout
    // DrawThumbnailRow reads.
    if (!atlas.Build(sheets, ImageFormat::Png, {}, problem)) return Fail(problem);
    return WritePicture(arguments.operands[1], [&](OutputStream& out, std::string& why) {
        return WriteThumbnail(map, atlas, arguments.size, out, why);
    });
}
