// Where a rendered picture goes: a file, made or replaced, or standard output. Bytes are
// gathered into large writes; a failed write is remembered and reported once, at Close, with
// the system's reason. A regular file left half-written by a failure is removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OutputStream {
public:
    OutputStream() = default;
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // "-" is standard output. False, with the reason in `problem`, when the file cannot be made.
    bool Open(const std::string& path, std::string& problem);
    // Lets the file system reserve a file's blocks at once when its size is known.
    void Reserve(long long size);
    void Write(const void* bytes, std::size_t size);
    bool Failed() const { return m_Error != 0; }
    // The picture could not be finished: Close removes the file.
    void Abandon() { m_Abandoned = true; }
    // False, with the reason in `problem`, when any write failed; a failed or abandoned file is
    // removed.
    bool Close(std::string& problem);

private:
    bool Flush();
    bool WriteAll(const std::uint8_t* bytes, std::size_t size);

    std::string m_Path;
    int m_Fd = -1;
    bool m_OwnsFd = false;
    bool m_RegularFile = false;  // only a regular file is reserved, and removed after a failure
    int m_Error = 0;
    bool m_Abandoned = false;
    std::vector<std::uint8_t> m_Buffer;
};

// Writes a picture to `path` through `draw`, which returns false with the reason in `problem`
// when it cannot finish; the picture is then removed. Returns the exit status, the failure
// said in one line: a failed write is the output's to report, anything else the drawing's.
int WritePicture(const std::string& path, const std::function<bool(OutputStream& out, std::string& problem)>& draw);
