// The tile descriptor: one command per line, a keyword of letters and '?' at the line's very
// start, recognised without regard to case, then the line scanned with the command's exact
// pattern.
#include "Tool/cTileSet.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "Tool/Assert.h"
#include "Tool/cLineScanner.h"

namespace {

constexpr int kLineSize = 1024;
constexpr int kWordSize = 256;

bool IsKeywordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?';
}

// The keyword at the line's start into `keyword`; false when it is longer than a word may be.
bool ReadKeyword(const char* line, char* keyword) {
    int length = 0;
    while (IsKeywordChar(line[length])) {
        if (length == kWordSize - 1) return false;
        keyword[length] = line[length];
        ++length;
    }
    keyword[length] = '\0';
    return true;
}

void BlankQuotes(char* line) {
    for (char* c = std::strchr(line, '"'); c != nullptr; c = std::strchr(c + 1, '"')) *c = ' ';
}

// "PictureCount = %d": a new list of n empty pictures, replacing what was read so far.
bool RunPictureCount(const char* line, cPictureSet& pictures, int& pictureCount) {
    cLineScanner scanner(line);
    int count;
    if (!scanner.Match("PictureCount =") || !scanner.Number(count) || count < 0) return false;
    pictureCount = count;
    return pictures.Create(count);
}

// "Picture[%d] = %s": picture i gets its own surface from the bitmap at the path.
bool RunPicture(const char* line, cPictureSet& pictures, int pictureCount) {
    cLineScanner scanner(line);
    int index;
    char path[kWordSize];
    if (!scanner.Match("Picture[") || !scanner.Number(index)) return false;
    if (!scanner.Match("] =") || !scanner.Word(path, kWordSize)) return false;
    if (index < 0 || index >= pictureCount) return false;
    if (!pictures.LoadPicture(index, path)) {
        TOOL_ASSERT(!"Under Picture File is not found.", "Tool/cTileSet");
        return false;
    }
    return true;
}

// One line of the descriptor; false fails the load.
bool RunLine(char* line, cPictureSet& pictures, int& pictureCount) {
    char keyword[kWordSize];
    if (!ReadKeyword(line, keyword)) return false;
    if (keyword[0] == '\0' || keyword[0] == '?') return true;
    BlankQuotes(line);
    if (strcasecmp(keyword, "PictureCount") == 0) return RunPictureCount(line, pictures, pictureCount);
    if (strcasecmp(keyword, "Picture") == 0) return RunPicture(line, pictures, pictureCount);
    TOOL_ASSERT(!"Undefined Tile Desc Command", "Tool/cTileSet");
    return false;
}

}  // namespace

bool cTileSet::ReadDescriptor(const char* path, cPictureSet& pictures, int& pictureCount) {
    FILE* file = std::fopen(path, "rt");
    if (file == nullptr) return false;
    char line[kLineSize];
    bool ok = true;
    while (ok && std::fgets(line, kLineSize, file) != nullptr && line[0] != '\0') {
        ok = RunLine(line, pictures, pictureCount);
    }
    std::fclose(file);
    return ok;
}
