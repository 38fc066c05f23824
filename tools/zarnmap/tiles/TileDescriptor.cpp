#include "TileDescriptor.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Report.h"
#include "Tool/cLineScanner.h"
#include "Tool/cPicture.h"

namespace {

// The descriptor's buffers, as the tile set reads it.
constexpr int kLineSize = 1024;
constexpr int kWordSize = 256;
constexpr int kTileSide = 32;

bool IsKeywordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?'; }

// Follows one line of a descriptor the tile set has accepted: PictureCount starts a new list
// of empty slots, Picture fills a slot; everything else was skipped by the tile set too.
void FollowLine(char* line, std::vector<std::string>& slots) {
    std::size_t length = 0;
    while (IsKeywordChar(line[length])) ++length;
    const std::string keyword(line, length);
    if (keyword.empty() || keyword[0] == '?') return;
    for (char* c = std::strchr(line, '"'); c != nullptr; c = std::strchr(c + 1, '"')) *c = ' ';
    cLineScanner scanner(line);
    int number = 0;
    char path[kWordSize];
    if (strcasecmp(keyword.c_str(), "PictureCount") == 0 && scanner.Match("PictureCount =") && scanner.Number(number))
        slots.assign(number, std::string());
    else if (strcasecmp(keyword.c_str(), "Picture") == 0 && scanner.Match("Picture[") && scanner.Number(number) &&
             scanner.Match("] =") && scanner.Word(path, kWordSize) && number >= 0 &&
             number < static_cast<int>(slots.size()))
        slots[number] = path;
}

// The path of every picture slot, empty for a slot no Picture line filled.
bool ReadPicturePaths(const std::string& path, std::vector<std::string>& slots) {
    std::FILE* file = std::fopen(path.c_str(), "rt");
    if (file == nullptr) return false;
    char line[kLineSize];
    while (std::fgets(line, kLineSize, file) != nullptr && line[0] != '\0') FollowLine(line, slots);
    std::fclose(file);
    return true;
}

}  // namespace

bool LoadTileDescriptor(const std::string& path, cTileSet& tileSet, std::string& problem) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rt");
    if (file == nullptr) {
        problem = path + ": cannot be opened: " + SystemError(errno);
        return false;
    }
    std::fclose(file);
    if (tileSet.Load(path.c_str())) return true;
    problem = path + ": the editor cannot load this tile descriptor (an unknown command, a malformed line, "
                     "no pictures, or a picture that does not load)";
    return false;
}

bool ReadTileSheets(const std::string& path, std::vector<TileSheet>& sheets, std::string& problem) {
    std::vector<std::string> slots;
    if (!ReadPicturePaths(path, slots)) {
        problem = path + ": cannot be opened: " + SystemError(errno);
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
        TileSheet sheet = {slot, picture.GetWidth(), picture.GetHeight(), picture.GetWidth() / kTileSide, 0, firstTile};
        picture.Release();
        sheet.tileCount = sheet.columns * (sheet.height / kTileSide);
        if (sheet.tileCount == 0) continue;
        firstTile += sheet.tileCount;
        sheets.push_back(sheet);
    }
    return true;
}
