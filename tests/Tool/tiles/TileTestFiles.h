// Files for the tile tests: a temporary folder that is also the current directory while it
// lives (descriptor and script paths are relative to it), text files and 24-bit bitmaps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "support/TestFiles.h"

struct Rgb {
    std::uint8_t r, g, b;
};

class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // The file's path in the folder, written with the text.
    std::string WriteText(const std::string& name, const std::string& text) const;
    // A bottom-up 24-bit bitmap whose pixel (x, y) is colour(x, y).
    std::string WriteBitmap(const std::string& name, int width, int height,
                            const std::function<Rgb(int x, int y)>& colour) const;
    // A bitmap whose 32 x 32 blocks each have a colour of their own.
    std::string WriteBlockBitmap(const std::string& name, int width, int height) const;

private:
    test_support::TempFolder temp;
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// The colour of block (column, row) in WriteBlockBitmap; no two blocks of one bitmap share it.
Rgb BlockColour(int column, int row);
