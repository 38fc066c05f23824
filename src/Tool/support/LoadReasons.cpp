/*
 * Builds the wording for refused files, failed saves and rejected sizes; the functions return
 * strings and keep no state. SystemReason and CannotOpen look an error number up in OwnWords first
 * and fall back to strerror when it has no text. The results are fragments without a final full
 * stop, so a name can be put in front, as FileLine does. Small helpers format line prefixes, sizes
 * and counts, so these read alike wherever they are used.
 */
#include "Tool/support/LoadReasons.h"

#include <windows.h>

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace reasons {

namespace {

std::string OnLine(int line) { return "line " + std::to_string(line) + ": "; }

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Only a count of exactly 1 takes the singular: "0 bytes", "1 byte", "2 bytes".
std::string Plural(long long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What the bitmap's path names, when it is there but is no file to read.
std::string WhatIsThere(const std::string& path) {
    struct stat status;
    // A failed stat and a regular file both end as a permission problem, as neither offers a
    // better explanation for the denied access. stat follows symbolic links, so a link to a folder
    // is reported as a folder.
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return "permission denied";
    return NotARegularFile(status.st_mode);
}

// The errors whose words are this program's own; empty for the others.
std::string OwnWords(int error) {
    // An empty result is what callers test before turning to strerror, so a listed error must have
    // a text that is not empty.
    switch (error) {
        case ENOENT: return "no such file";
        case ENOTDIR: return "a folder on its path is not a folder";
        case EACCES:
        case EPERM: return "permission denied";
        case ENAMETOOLONG: return "the name is too long";
        case ELOOP: return "too many symbolic links";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case EISDIR: return "a folder, not a file";
        case ENOSPC: return "no space left on device";
        case EDQUOT: return "disk quota exceeded";
        case EFBIG: return "file too large";
        case EROFS: return "read-only file system";
        case EIO: return "input/output error";
        case ENOMEM: return "there is not enough memory";
        case EPIPE: return "the reader of the pipe went away";
        default: return "";
    }
}

}  // namespace

std::string SystemReason(int error) {
    std::string text = OwnWords(error);
    if (!text.empty()) return text;
    text = std::strerror(error);
    // Only the first letter is lowered: "Invalid argument" becomes "invalid argument". The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string FileLine(const std::string& path, const std::string& reason) {
    const std::size_t slash = path.find_last_of('/');
    // Keeps the part after the last slash, so "maps/a.map" gives "a.map". Without a slash, or with
    // one at the very end, where the name would come out empty, the whole path is used.
    const std::string name = slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
    return name + ": " + reason;
}

std::string NoFileName() { return "no file name was given"; }

std::string PathTooLong(int limit) { return "the path is longer than " + std::to_string(limit) + " characters"; }

std::string CannotOpen(int error) {
    const std::string words = OwnWords(error);
    // A known error stands alone, as in "no such file"; for another one strerror's text follows
    // "cannot be opened" in brackets.
    return words.empty() ? std::string("cannot be opened (") + std::strerror(error) + ")" : words;
}

// Tells the kinds apart by the type bits of a stat mode. Callers must rule out regular files
// first, because a mode that matches none of the tests, a regular file's included, ends as "not a
// regular file".
std::string NotARegularFile(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

std::string CannotRead(int error) { return std::string("cannot be read (") + std::strerror(error) + ")"; }

std::string ShortHeader(long long held) {
    // The 4 is written into the text, so it must agree with the header size used in CellBlock.cpp
    // and cTileMapFile.cpp.
    return "the file holds " + Plural(held, "byte", "bytes") + ", fewer than the 4 of a map's header";
}

std::string ZeroSide(int width, int height) {
    return "the header gives a " + Size(width, height) + " map, and a side of 0 is not a map";
}

// Both counts leave out the header. A 10 x 10 map needs 100 * 4 = 400 cell bytes, so a block of
// 304 bytes is said to hold 300 of the 400.
std::string ShortCells(long long held, long long needed, int width, int height) {
    return "the file holds " + std::to_string(held) + " of the " + std::to_string(needed) + " cell bytes a " +
           Size(width, height) + " map needs";
}

std::string NoMemoryForMap(int width, int height) {
    return "there is not enough memory for a " + Size(width, height) + " map";
}

std::string UnknownCommand(int line, const std::string& keyword) {
    return OnLine(line) + "'" + keyword + "' is not a command of a tile descriptor";
}

std::string LongKeyword(int line) { return OnLine(line) + "the command is longer than 255 letters"; }

std::string MalformedLine(int line, const char* pattern) {
    return OnLine(line) + "the line does not read as \"" + pattern + "\"";
}

std::string NegativeCount(int line, int count) {
    return OnLine(line) + "a picture count of " + std::to_string(count) + " is below 0";
}

std::string IndexOutside(int line, int index, int count) {
    // With a count of 0 the range below would read "0 to -1", so this case has its own wording.
    if (count == 0) return OnLine(line) + "picture " + std::to_string(index) + " comes before any PictureCount line";
    // Indices start at 0, so a count of 8 allows 0 to 7.
    return OnLine(line) + "picture " + std::to_string(index) + " is outside 0 to " + std::to_string(count - 1);
}

// `error` is a Windows error code, not an errno value as in SystemReason and CannotOpen; the two
// numberings must not be mixed.
std::string BitmapNotRead(const std::string& bitmap, int line, unsigned long error) {
    std::string why;
    switch (error) {
        case ERROR_FILE_NOT_FOUND: why = "no such file"; break;
        case ERROR_PATH_NOT_FOUND: why = "a folder on its path is not a folder"; break;
        // Windows also denies access when a folder is opened as a file, so the path is examined
        // again to tell the two apart.
        case ERROR_ACCESS_DENIED: why = WhatIsThere(bitmap); break;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: why = "there is not enough memory for it"; break;
        case ERROR_INVALID_DATA: why = "not a bitmap the editor reads (damaged, or of a kind or size it does not take)"; break;
        default: why = "the reading failed"; break;
    }
    return bitmap + ", named on line " + std::to_string(line) + ", could not be read: " + why;
}

std::string PixelBoundPassed(const std::string& bitmap, int line, long long boundBytes) {
    // The shift divides by 2^30 and drops the remainder: 2147483648 bytes read as 2 GiB, and a
    // bound between whole GiB is shown rounded down.
    return bitmap + ", named on line " + std::to_string(line) + ", takes the tile set's pictures past " +
           std::to_string(boundBytes >> 30) + " GiB of pixels";
}

std::string NoPictures() { return "no pictures: the descriptor has no PictureCount line, or a count of 0"; }

std::string NoMemoryForTiles() { return "there is not enough memory for the tiles"; }

std::string ReadOnlyFile() { return "read-only file"; }

std::string NoReaderOnPipe() { return "a named pipe that nothing reads"; }

std::string WriteCutShort() { return "not all of it could be written"; }

std::string SavedNotDurable() { return "saved, but it may not survive a power cut"; }

std::string FolderNotFlushed(const std::string& reason) {
    return "its folder could not be flushed (" + reason + ")";
}

// Meant for a resize that has already failed. The width is tested first, so when both sides are
// out of range only the width is named. With both in range, memory is the one cause left, as
// cTileMap::Resize fails only for a side out of range or a failed allocation.
std::string ResizeRefused(int width, int height, int minSide, int maxSide) {
    const std::string range = std::to_string(minSide) + " to " + std::to_string(maxSide);
    if (width < minSide || width > maxSide) return "the width must be " + range;
    if (height < minSide || height > maxSide) return "the height must be " + range;
    return "there is not enough memory for a " + Size(width, height) + " map";
}

}  // namespace reasons
