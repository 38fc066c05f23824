// What every fuzz target shares: a headless Qt, the display manager brought up for a plain
// window, a private work folder, a memory-backed file for the input, small bitmap files and
// the checks that turn a broken promise into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Starts the layer's application with the offscreen platform; once per process.
void StartQt();

// Brings g_Display up as the main window does, for a plain window of the layer, at the
// normal cooperative level with a back buffer; starts Qt first.
void StartDisplay();

// Makes a fresh folder of this process and makes it the current directory, so that relative
// names in the inputs find the files the target writes there.
void EnterWorkFolder();

// A file that lives in memory and has a path the readers can open.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the whole content.
    void Write(const std::uint8_t* data, std::size_t size);
    std::vector<std::uint8_t> Read() const;
    const char* Path() const { return path_.c_str(); }

private:
    int descriptor_;
    std::string path_;
};

// Writes a bottom-up 24-bit bitmap of the given size whose pixels are never black.
void WriteBitmap(const std::string& path, int width, int height);

// The size a bitmap file's header announces (rows counted whichever way they are stored);
// false when the bytes hold no header to read it from.
bool AnnouncedBitmapSize(const std::uint8_t* data, std::size_t size, long long& width, long long& height);

// The sides of .map bytes (a file or a cell block), each a little-endian 16-bit value, and
// whether the bytes hold a header with two non-zero sides and at least that many cell records.
constexpr std::size_t kMapHeaderSize = 4;
int MapSide(const std::uint8_t* bytes);
bool HoldsMapCells(const std::uint8_t* data, std::size_t size);

// Reports a broken promise and ends the process, which the fuzzer records as a finding.
void Require(bool condition, const char* promise);

}  // namespace fuzz
