// A binary file on disk: a stored path and the standard I/O stream opened on it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class cFile {
public:
    static constexpr int MaxPathLength = 255;

    cFile();
    explicit cFile(const char* newPath);
    virtual ~cFile();
    cFile(const cFile&) = delete;
    cFile& operator=(const cFile&) = delete;

    // Stores a path of up to MaxPathLength characters. A longer one leaves the path empty,
    // so that no file is ever opened under a shortened name.
    void SetPath(const char* newPath);
    const char* GetPath() const { return path; }

    // Modes: 1 "rb", 2 "wb", 3 "r+", 7 "w+"; any other mode opens nothing.
    bool Open(int mode);
    // Opens the stream, in one of the modes above, on a descriptor opened elsewhere; the file
    // object then owns the descriptor. The stored path stays as it is.
    bool Adopt(int descriptor, int mode);
    // Hands the stream's buffered bytes to the file; false when they could not all be written.
    bool Flush();
    // Opens the stored path for reading as the function OpenToRead below does.
    bool OpenToRead(bool pipes, std::string& reason);
    void Close();

    // Origins: 0 from the start, 1 from the current position, 2 from the end.
    bool Seek(std::int32_t offset, int origin);
    // Return the number of complete items transferred, 0 on a closed file.
    std::int32_t Read(void* buffer, int itemSize, int itemCount);
    std::int32_t Write(const void* buffer, int itemSize, int itemCount);
    // Bytes from the current position to the end of a regular file; -1 when closed or when
    // the stream is a pipe or a device, whose length is not known before it ends.
    long long GetRemainingLength();

private:
    std::FILE* stream;
    char path[MaxPathLength + 1];
};

// Opens `path` for reading ("rb") without ever waiting in the open: a folder, a device or a
// socket is refused, and so is a named pipe unless `pipes` (an accepted pipe is then opened as
// usual, waiting for its writer). Null with the reason in `reason` (LoadReasons.h).
std::FILE* OpenToRead(const char* path, bool pipes, std::string& reason);
