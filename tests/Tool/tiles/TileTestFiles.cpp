/*
 * Writes the tile tests' input files into a temporary folder that serves as the current directory,
 * and puts the old directory back afterwards.
 */
#include "Tool/tiles/TileTestFiles.h"

#include <fstream>

#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

WorkFolder::WorkFolder() : folder(temp.Path()), previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

// Runs before the members are destroyed, so the process has left the folder by the time temp goes.
WorkFolder::~WorkFolder() { std::filesystem::current_path(previous); }

std::string WorkFolder::WriteText(const std::string& name, const std::string& text) const {
    std::string path = (folder / name).string();
    // The unnamed stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string WorkFolder::WriteBitmap(const std::string& name, int width, int height,
                                    const std::function<Rgb(int x, int y)>& colour) const {
    std::string path = (folder / name).string();
    test_support::WriteBytes(path, test_support::Bmp24(width, height, [&colour](int x, int y) {
                                 const Rgb c = colour(x, y);
                                 // Packed as 0xRRGGBB: {40, 60, 200} gives 0x283CC8.
                                 return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
                             }));
    return path;
}

std::string WorkFolder::WriteBlockBitmap(const std::string& name, int width, int height) const {
    // Pixel (33, 5) falls in block (1, 0), which gets {60, 40, 200}.
    return WriteBitmap(name, width, height, [](int x, int y) { return BlockColour(x / 32, y / 32); });
}

Rgb BlockColour(int column, int row) {
    return Rgb{static_cast<std::uint8_t>(40 + 20 * column), static_cast<std::uint8_t>(40 + 20 * row), 200};
}
