/*
 * Wraps one C stream behind numeric modes and seek origins. A path is set first and Open then uses
 * it, while Adopt takes a descriptor and needs no path. The object owns its stream: opening
 * another or destroying the object closes it. Without a stream the calls fail quietly with false,
 * 0 or -1.
 */
#include "Tool/cFile.h"

#include <cstring>

namespace {

const char* ModeString(int mode) {
    // With fopen, modes 2 and 7 empty an existing file, while 1 and 3 need one to exist.
    switch (mode) {
    case 1: return "rb";
    case 2: return "wb";
    case 3: return "r+";
    case 7: return "w+";
    default: return nullptr;
    }
}

int SeekOrigin(int origin) {
    switch (origin) {
    case 0: return SEEK_SET;
    case 1: return SEEK_CUR;
    case 2: return SEEK_END;
    default: return -1;
    }
}

}  // namespace

cFile::cFile() : stream(nullptr), path{} {}

cFile::cFile(const char* newPath) : cFile() { SetPath(newPath); }

cFile::~cFile() { Close(); }

void cFile::SetPath(const char* newPath) {
    const std::size_t length = std::strlen(newPath);
    // A path that is too long is dropped, not cut, so Open fails instead of reaching another file.
    if (length > MaxPathLength) {
        path[0] = '\0';
        return;
    }
    std::memcpy(path, newPath, length + 1);
}

bool cFile::Open(int mode) {
    const char* modeString = ModeString(mode);
    if (!modeString || path[0] == '\0') return false;
    // Closed after the checks: a bad mode leaves the current stream open.
    Close();
    stream = std::fopen(path, modeString);
    return stream != nullptr;
}

bool cFile::Adopt(int descriptor, int mode) {
    const char* modeString = ModeString(mode);
    if (!modeString || descriptor < 0) return false;
    Close();
    // On success the stream owns the descriptor and Close closes it; on failure it stays with the
    // caller.
    stream = fdopen(descriptor, modeString);
    return stream != nullptr;
}

bool cFile::Flush() { return stream && std::fflush(stream) == 0; }

void cFile::Close() {
    if (!stream) return;
    std::fclose(stream);
    stream = nullptr;
}

bool cFile::Seek(std::int32_t offset, int origin) {
    const int whence = SeekOrigin(origin);
    if (!stream || whence < 0) return false;
    return std::fseek(stream, offset, whence) == 0;
}

// Counts whole items, not bytes: with 10 bytes left and items of 4, the result is 2.
std::int32_t cFile::Read(void* buffer, int itemSize, int itemCount) {
    if (!stream || itemSize < 0 || itemCount < 0) return 0;
    return static_cast<std::int32_t>(std::fread(buffer, itemSize, itemCount, stream));
}

std::int32_t cFile::Write(const void* buffer, int itemSize, int itemCount) {
    if (!stream || itemSize < 0 || itemCount < 0) return 0;
    return static_cast<std::int32_t>(std::fwrite(buffer, itemSize, itemCount, stream));
}

long long cFile::GetRemainingLength() {
    if (!stream) return -1;
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(stream);
    // The old position is restored before the result is judged; at 30 in a file of 100 the answer
    // is 70.
    if (std::fseek(stream, position, SEEK_SET) != 0 || end < 0) return -1;
    return end - position;
}
