// Where a rendered picture goes: a file, made or replaced through the safe save, or standard
// output. Bytes are gathered into large writes; a failed write is remembered and reported once,
// at Close, with its reason. Until Close succeeds, the file that was there stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tool/support/SafeSave.h"

class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // "-" is standard output. False, with the reason in `problem`, when the file cannot be made.
    bool Open(const std::string& path, std::string& problem);
    // Lets the file system reserve a file's blocks at once when its size is known.
    void Reserve(long long size);
    void Write(const void* bytes, std::size_t size);
    bool Failed() const { return m_Failed; }
    // The picture could not be finished: Close leaves the old file as it was.
    void Abandon() { m_Abandoned = true; }
    // False, with the reason in `problem`, when any write failed; a failed or abandoned
    // picture never takes the file's place.
    bool Close(std::string& problem);

private:
    bool Flush();

    std::string m_Path;
    cSafeSave m_Save;
    bool m_Failed = false;
    bool m_Abandoned = false;
    std::vector<std::uint8_t> m_Buffer;
};

// Writes a picture to `path` through `draw`, which returns false with the reason in `problem`
// when it cannot finish; the picture is then removed. Returns the exit status, the failure
// said in one line: a failed write is the output's to report, anything else the drawing's.
int WritePicture(const std::string& path, const std::function<bool(OutputStream& out, std::string& problem)>& draw);
