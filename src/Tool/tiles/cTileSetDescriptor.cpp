// The tile descriptor: one command per line, a keyword of letters and '?' at the line's very
// start, recognised without regard to case, then the line scanned with the command's exact
// pattern.
#include "Tool/tiles/cTileSet.h"

#include <windows.h>

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "Tool/support/Assert.h"
#include "Tool/support/LoadReasons.h"
#include "Tool/support/cFile.h"
#include "Tool/tiles/cLineScanner.h"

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

// Where the reading is, and the steps it drives.
struct sDescriptorRead {
    const cTileSet::sDescriptorSteps& steps;
    std::string& reason;
    int line = 0;
    int pictureCount = 0;
};

bool Refuse(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// "PictureCount = %d".
bool RunPictureCount(const char* line, sDescriptorRead& read) {
    cLineScanner scanner(line);
    int count;
    if (!scanner.Match("PictureCount =") || !scanner.Number(count))
        return Refuse(read.reason, reasons::MalformedLine(read.line, "PictureCount = n"));
    if (count < 0) return Refuse(read.reason, reasons::NegativeCount(read.line, count));
    read.pictureCount = count;
    return read.steps.count(count, read.reason);
}

// "Picture[%d] = %s", with an index inside the count.
bool RunPicture(const char* line, sDescriptorRead& read) {
    cLineScanner scanner(line);
    int index;
    char path[kWordSize];
    if (!scanner.Match("Picture[") || !scanner.Number(index) || !scanner.Match("] =") ||
        !scanner.Word(path, kWordSize))
        return Refuse(read.reason, reasons::MalformedLine(read.line, "Picture[i] = path"));
    if (index < 0 || index >= read.pictureCount)
        return Refuse(read.reason, reasons::IndexOutside(read.line, index, read.pictureCount));
    return read.steps.picture(read.line, index, path, read.reason);
}

// One line of the descriptor; false fails the load.
bool RunLine(char* line, sDescriptorRead& read) {
    char keyword[kWordSize];
    if (!ReadKeyword(line, keyword)) return Refuse(read.reason, reasons::LongKeyword(read.line));
    if (keyword[0] == '\0' || keyword[0] == '?') return true;
    BlankQuotes(line);
    if (strcasecmp(keyword, "PictureCount") == 0) return RunPictureCount(line, read);
    if (strcasecmp(keyword, "Picture") == 0) return RunPicture(line, read);
    TOOL_ASSERT(!"Undefined Tile Desc Command", "Tool/cTileSet");
    return Refuse(read.reason, reasons::UnknownCommand(read.line, keyword));
}

long long PixelBytes(cPicture& picture) { return 4LL * picture.GetWidth() * picture.GetHeight(); }

}  // namespace

bool cTileSet::ReadDescriptorLines(const char* path, const sDescriptorSteps& steps, std::string& reason) {
    // Only a regular file is read, so that a named pipe or a device never holds the load up.
    FILE* file = OpenToRead(path, false, reason);
    if (file == nullptr) return false;
    sDescriptorRead read{steps, reason};
    char line[kLineSize];
    bool ok = true;
    bool atLineStart = true;  // a longer line comes in pieces, all of them on its line
    while (ok && std::fgets(line, kLineSize, file) != nullptr && line[0] != '\0') {
        if (atLineStart) ++read.line;
        atLineStart = std::strchr(line, '\n') != nullptr;
        ok = RunLine(line, read);
    }
    std::fclose(file);
    return ok;
}

// A PictureCount line makes a new list of n empty pictures, replacing what was read so far; a
// Picture line gives its picture a surface of its own from the bitmap, as long as all pictures
// together stay within the tile set's bound.
bool cTileSet::ReadDescriptor(const char* path, cPictureSet& pictures, int& pictureCount, std::string& reason) {
    long long pixelBytes = 0;
    const sDescriptorSteps steps = {
        [&](int count, std::string& why) {
            pictureCount = count;
            pixelBytes = 0;
            return pictures.Create(count) || Refuse(why, reasons::NoMemoryForTiles());
        },
        [&](int line, int index, const char* bitmap, std::string& why) {
            cPicture& picture = *pictures.Get(index);
            pixelBytes -= PixelBytes(picture);
            SetLastError(ERROR_SUCCESS);
            if (!pictures.LoadPicture(index, bitmap)) {
                const DWORD error = GetLastError();
                TOOL_ASSERT(!"Under Picture File is not found.", "Tool/cTileSet");
                return Refuse(why, reasons::BitmapNotRead(bitmap, line, error));
            }
            pixelBytes += PixelBytes(picture);
            return pixelBytes <= MaxPixelBytes || Refuse(why, reasons::PixelBoundPassed(bitmap, line, MaxPixelBytes));
        }};
    return ReadDescriptorLines(path, steps, reason);
}
