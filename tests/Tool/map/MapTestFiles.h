// Files for the map tests: unique paths in the test's temporary folder, removed afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class TempFile {
public:
    explicit TempFile(const std::string& name);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const char* Path() const { return path.c_str(); }
    bool Exists() const;
    void Write(const Bytes& bytes) const;
    Bytes Read() const;

private:
    std::string path;
};

// A .map header for the given sides, little-endian, followed by `cellBytes` bytes of value 0.
Bytes MapFileBytes(int width, int height, std::size_t cellBytes);
