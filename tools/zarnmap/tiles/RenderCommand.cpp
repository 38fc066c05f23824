// zarnmap render TILES.td MAP.map OUT: the whole map in the tile bitmaps' own colours, drawn
// and written a band of rows at a time as a 24-bit BMP or a PNG picture.
#include "AcceptedSheets.h"
#include "Tool/graphics/BmpHeaders.h"
#include "DisplayScope.h"
#include "MapBands.h"
#include "MapFile.h"
#include "OutputStream.h"
#include "PngStream.h"
#include "RenderOutput.h"
#include "Report.h"
#include "TileCommands.h"

namespace {

constexpr int kRenderBitCount = 24;

std::string PictureSize(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A picture of whole 32-pixel tiles has rows of a multiple of four bytes: BMP needs no padding.
bool WriteBmp(const cTileMap& map, const TileAtlas& atlas, int width, int height, OutputStream& out) {
    out.Reserve(BmpFileSize(width, height, kRenderBitCount));
    const auto headers = BmpHeaders(width, height, kRenderBitCount);
    out.Write(headers.data(), headers.size());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    return DrawMapBands(map, atlas, true, [&](const std::uint8_t* rows, int count) {
        out.Write(rows, rowBytes * count);
        return !out.Failed();
    });
}

bool WritePng(const cTileMap& map, const TileAtlas& atlas, int width, int height, int level, OutputStream& out,
              std::string& problem) {
    PngStream png(out, level);
    const bool written = png.Begin(width, height) &&
                         DrawMapBands(map, atlas, false, [&](const std::uint8_t* rows, int count) {
                             return png.WriteRows(rows, count);
                         }) &&
                         png.Finish();
    if (!written) problem = png.Problem();
    return written;
}

int Save(const cTileMap& map, const TileAtlas& atlas, int width, int height, const CommandArguments& arguments) {
    OutputStream out;
    std::string problem;
    if (!out.Open(arguments.operands[2], problem)) return Fail(problem);
    const bool drawn = *arguments.format == ImageFormat::Bmp
                           ? WriteBmp(map, atlas, width, height, out)
                           : WritePng(map, atlas, width, height, arguments.level.value_or(kDefaultPngLevel), out,
                                      problem);
    if (!drawn) out.Abandon();
    // A failed write is the output's to report; anything else is the encoder's.
    std::string writeProblem;
    if (!out.Close(writeProblem)) return Fail(writeProblem);
    return drawn ? kExitOk : Fail(problem);
}

int Render(cTileMap& map, int width, int height, const CommandArguments& arguments) {
    DisplayScope display;
    if (!display.IsUp()) return Fail("the display could not be brought up");
    std::string problem;
    std::vector<TileSheet> sheets;
    const bool loaded = LoadAcceptedSheets(arguments.operands[0], map.GetTileSet(), sheets, problem);
    // The tiles are drawn from the atlas; the tile set's 16-bit copies are no longer needed.
    map.ReleaseTileSet();
    if (!loaded) return Fail(problem);
    TileAtlas atlas;
    if (!atlas.Build(sheets, *arguments.format, problem)) return Fail(problem);
    return Save(map, atlas, width, height, arguments);
}

}  // namespace

int RunRender(const CommandArguments& arguments) {
    const std::string& mapPath = arguments.operands[1];
    cTileMap map;
    std::string problem;
    if (!LoadMapFile(mapPath, map, problem)) return Fail(problem);
    const long long width = static_cast<long long>(map.GetWidth()) * kAtlasTileSide;
    const long long height = static_cast<long long>(map.GetHeight()) * kAtlasTileSide;
    if (width * height > arguments.maxPixels)
        return Fail(mapPath + ": the map picture would be " + PictureSize(width, height) + " = " +
                    std::to_string(width * height) + " pixels, more than the limit of " +
                    std::to_string(arguments.maxPixels) + " (raise it with --max-pixels)");
    if (*arguments.format == ImageFormat::Bmp && !BmpHolds(width, height, kRenderBitCount))
        return Fail(mapPath + ": the " + PictureSize(width, height) +
                    " map picture is larger than a BMP file can hold (4 GiB); write a PNG picture instead");
    return Render(map, static_cast<int>(width), static_cast<int>(height), arguments);
}
