#include "Tool/tiles/TileTestFiles.h"

#include <unistd.h>

#include <fstream>

#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

TempFolder::TempFolder() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarn-tiles-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
}

TempFolder::~TempFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

std::string TempFolder::WriteText(const std::string& name, const std::string& text) const {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string TempFolder::WriteBitmap(const std::string& name, int width, int height,
                                    const std::function<Rgb(int x, int y)>& colour) const {
    std::string path = (folder / name).string();
    test_support::WriteBytes(path, test_support::Bmp24(width, height, [&colour](int x, int y) {
                                 const Rgb c = colour(x, y);
                                 return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
                             }));
    return path;
}

std::string TempFolder::WriteBlockBitmap(const std::string& name, int width, int height) const {
    return WriteBitmap(name, width, height, [](int x, int y) { return BlockColour(x / 32, y / 32); });
}

Rgb BlockColour(int column, int row) {
    return Rgb{static_cast<std::uint8_t>(40 + 20 * column), static_cast<std::uint8_t>(40 + 20 * row), 200};
}
