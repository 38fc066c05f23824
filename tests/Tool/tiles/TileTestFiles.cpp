#include "Tool/tiles/TileTestFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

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
    unsigned stride = (width * 3 + 3) & ~3u;
    std::vector<std::uint8_t> bytes;
    bytes.push_back('B');
    bytes.push_back('M');
    Put32(bytes, 54 + stride * height);
    Put32(bytes, 0);
    Put32(bytes, 54);
    Put32(bytes, 40);
    Put32(bytes, width);
    Put32(bytes, height);
    Put16(bytes, 1);
    Put16(bytes, 24);
    for (int i = 0; i < 6; ++i) Put32(bytes, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Rgb c = colour(x, y);
            bytes.insert(bytes.end(), {c.b, c.g, c.r});
        }
        bytes.resize(bytes.size() + stride - width * 3);
    }
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

std::string TempFolder::WriteBlockBitmap(const std::string& name, int width, int height) const {
    return WriteBitmap(name, width, height, [](int x, int y) { return BlockColour(x / 32, y / 32); });
}

Rgb BlockColour(int column, int row) {
    return Rgb{static_cast<std::uint8_t>(40 + 20 * column), static_cast<std::uint8_t>(40 + 20 * row), 200};
}
