/*
 * Wraps a standard I/O stream that comes from the stored path, from an adopted descriptor or from
 * the checked open for reading. Each of these closes the stream held before, and the destructor
 * closes the last one. Transfers and seeks on a closed object fail quietly through their return
 * values. The free OpenToRead decides from the opened descriptor, not from the path, whether the
 * file is of a kind it accepts.
 */
#include "Tool/support/cFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Tool/support/LoadReasons.h"

namespace {

const char* ModeString(int mode) {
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

// Until a writer has opened the pipe and written or closed it; a reader opened without waiting
// would otherwise see the end of the data before any came.
void WaitForWriter(int descriptor) {
    pollfd ready = {descriptor, POLLIN, 0};
    while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

cFile::cFile() : stream(nullptr), path{} {}

cFile::cFile(const char* newPath) : cFile() { SetPath(newPath); }

cFile::~cFile() { Close(); }

void cFile::SetPath(const char* newPath) {
    const std::size_t length = std::strlen(newPath);
    // 255 characters still fit with their terminator; 256 empty the path, and Open then refuses.
    if (length > MaxPathLength) {
        path[0] = '\0';
        return;
    }
    std::memcpy(path, newPath, length + 1);
}

bool cFile::Open(int mode) {
    const char* modeString = ModeString(mode);
    if (!modeString || path[0] == '\0') return false;
    Close();
    stream = std::fopen(path, modeString);
    return stream != nullptr;
}

// On failure the descriptor still belongs to the caller, who must close it. A bad mode or
// descriptor is refused before Close, so the present stream survives that.
bool cFile::Adopt(int descriptor, int mode) {
    const char* modeString = ModeString(mode);
    if (!modeString || descriptor < 0) return false;
    Close();
    stream = fdopen(descriptor, modeString);
    return stream != nullptr;
}

bool cFile::Flush() { return stream && std::fflush(stream) == 0; }

bool cFile::OpenToRead(bool pipes, std::string& reason) {
    Close();
    stream = ::OpenToRead(path, pipes, reason);
    return stream != nullptr;
}

void cFile::Close() {
    if (!stream) return;
    // The result of the last flush is dropped here, so a writer that must know whether its bytes
    // were written calls Flush first.
    std::fclose(stream);
    stream = nullptr;
}

bool cFile::Seek(std::int32_t offset, int origin) {
    const int whence = SeekOrigin(origin);
    if (!stream || whence < 0) return false;
    return std::fseek(stream, offset, whence) == 0;
}

std::int32_t cFile::Read(void* buffer, int itemSize, int itemCount) {
    // A negative count would turn into a huge size_t. With 10 bytes left, reading 3 items of 4
    // returns 2.
    if (!stream || itemSize < 0 || itemCount < 0) return 0;
    return static_cast<std::int32_t>(std::fread(buffer, itemSize, itemCount, stream));
}

std::int32_t cFile::Write(const void* buffer, int itemSize, int itemCount) {
    if (!stream || itemSize < 0 || itemCount < 0) return 0;
    return static_cast<std::int32_t>(std::fwrite(buffer, itemSize, itemCount, stream));
}

long long cFile::GetRemainingLength() {
    struct stat status;
    if (!stream || fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    const long position = std::ftell(stream);
    if (position < 0) return -1;
    // At position 30 of 100 bytes this gives 70; a position sought past the end gives 0, not a
    // negative length.
    return status.st_size > position ? status.st_size - position : 0;
}

std::FILE* OpenToRead(const char* path, bool pipes, std::string& reason) {
    if (path[0] == '\0') {
        reason = reasons::NoFileName();
        return nullptr;
    }
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting, and O_NOCTTY keeps a
    // terminal from becoming the process's controlling one.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = reasons::CannotOpen(errno);
        return nullptr;
    }
    // Zeroed so that a failed fstat passes mode 0 to the reason, not an undefined value.
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !(S_ISREG(status.st_mode) || (pipes && S_ISFIFO(status.st_mode)))) {
        reason = reasons::NotARegularFile(status.st_mode);
        close(descriptor);
        return nullptr;
    }
    // A pipe keeps the end opened here: closing it and opening again would drop what a writer
    // that came in between wrote. Reads wait for the first writer, not only for data.
    if (S_ISFIFO(status.st_mode)) WaitForWriter(descriptor);
    // Only the open had to be non-blocking; the stream's reads should wait for data instead of
    // failing with EAGAIN.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(descriptor, "rb");
    if (!stream) {
        reason = reasons::CannotOpen(errno);
        close(descriptor);
    }
    return stream;
}
