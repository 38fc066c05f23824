/*
 * Reads a tile descriptor in two ways: into a tile set, or as a list of its bitmap sheets with
 * their tile numbering. The list is built by collecting the picture paths first, then loading each
 * picture just long enough to measure it. Both ways open the descriptor through OpenPath but name
 * it by ShownPath in messages.
 */
#include "TileDescriptor.h"

#include <filesystem>

#include "Report.h"
#include "Tool/graphics/cPicture.h"

namespace {

constexpr int kTileSide = cTileSet::TileSize;

// The path of every picture slot, made absolute from the current directory, empty for a slot
// no Picture line filled, read by the tile set's own reading of descriptors.
bool ReadPicturePaths(const std::string& path, std::vector<std::string>& slots, std::string& reason) {
    const cTileSet::sDescriptorSteps steps = {
        [&](int count, std::string&) {
            // The slots must be sized here before the next step stores into them by index.
            slots.assign(count, std::string());
            return true;
        },
        [&](int, int index, const char* picture, std::string&) {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(picture, error);
            // If the path cannot be made absolute, it is kept as written and left for the
            // picture's loading to judge.
            slots[index] = error ? std::string(picture) : absolute.string();
            return true;
        }};
    return cTileSet::ReadDescriptorLines(path.c_str(), steps, reason);
}

}  // namespace

bool LoadTileDescriptor(const DescriptorFolder& descriptor, cTileSet& tileSet, std::string& problem) {
    std::string reason;
    if (tileSet.Load(descriptor.OpenPath().c_str(), reason)) return true;
    problem = FileProblem(descriptor.ShownPath(), reason);
    return false;
}

bool ReadTileSheets(const DescriptorFolder& descriptor, std::vector<TileSheet>& sheets, std::string& problem) {
    std::vector<std::string> slots;
    std::string reason;
    if (!ReadPicturePaths(descriptor.OpenPath(), slots, reason)) {
        problem = FileProblem(descriptor.ShownPath(), reason);
        return false;
    }
    int firstTile = 0;
    for (const std::string& slot : slots) {
        if (slot.empty()) continue;
        cPicture picture;
        if (!picture.LoadBMP(slot.c_str())) {
            problem = slot + ": the picture does not load";
            return false;
        }
        // Whole tiles only are counted: a picture of 130 x 70 pixels has 4 columns and 2 rows, so
        // 8 tiles. The tile count starts as 0 and is filled in below.
        TileSheet sheet = {slot, picture.GetWidth(), picture.GetHeight(), picture.GetWidth() / kTileSide, 0, firstTile};
        picture.Release();
        sheet.tileCount = sheet.columns * (sheet.height / kTileSide);
        // A picture under 32 pixels on either side yields no tile and takes no number, so
        // numbering runs on without gaps: after sheets of 8 and 4 tiles, the next starts at 12.
        if (sheet.tileCount == 0) continue;
        firstTile += sheet.tileCount;
        sheets.push_back(sheet);
    }
    return true;
}
