// Why a map file or a tile descriptor did not load, a file was not saved, or a map was not
// resized, in plain words. The editor shows these texts on the second line of its error boxes
// and zarnmap prints them, so both say the same about the same file: every such text is made
// here.
#pragma once

#include <string>

namespace reasons {

// The line under an error box's text: "<file name>: <reason>", the name without its folders.
std::string FileLine(const std::string& path, const std::string& reason);

// What a system error number means, in the words of the texts below ("no such file", "file
// too large"); an error without words of its own here gets the system's, in lower case.
std::string SystemReason(int error);

// Opening a file for reading.
std::string NoFileName();
std::string PathTooLong(int limit);
std::string CannotOpen(int error);          // from errno: "no such file", "permission denied", ...
std::string NotARegularFile(unsigned mode);  // from st_mode: "a folder, not a file", ...
std::string CannotRead(int error);

// The .map file.
std::string ShortHeader(long long held);
std::string ZeroSide(int width, int height);
std::string ShortCells(long long held, long long needed, int width, int height);
std::string NoMemoryForMap(int width, int height);

// The tile descriptor, by line number from 1.
std::string UnknownCommand(int line, const std::string& keyword);
std::string LongKeyword(int line);
std::string MalformedLine(int line, const char* pattern);
std::string NegativeCount(int line, int count);
std::string IndexOutside(int line, int index, int count);
// A bitmap the descriptor names that did not load; `error` is the loader's last error.
std::string BitmapNotRead(const std::string& bitmap, int line, unsigned long error);
std::string PixelBoundPassed(const std::string& bitmap, int line, long long boundBytes);
std::string NoPictures();
std::string NoMemoryForTiles();

// Saving a file.
std::string ReadOnlyFile();
std::string NoReaderOnPipe();
std::string WriteCutShort();
// The file was saved, but its folder could not be flushed after the rename: the first line
// says so, the second why.
std::string SavedNotDurable();
std::string FolderNotFlushed(const std::string& reason);

// Map > Resize.
std::string ResizeRefused(int width, int height, int minSide, int maxSide);

}  // namespace reasons
