// Builds bitmap files of every kind the loader takes, byte by byte, for the tests to load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpBuilder {
    int width = 0;
    int height = 0;  // negative: rows top-down
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::vector<std::uint32_t> masks;    // red, green, blue for bit fields
    std::vector<std::uint8_t> pixels;    // the pixel data exactly as stored in the file

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        const std::size_t tableBytes = palette.size() * (headerSize == 12 ? 3 : 4) + masks.size() * 4;
        const std::uint32_t offset = static_cast<std::uint32_t>(14 + headerSize + tableBytes);
        Put(out, 'B', 1);
        Put(out, 'M', 1);
        Put(out, offset + pixels.size(), 4);
        Put(out, 0, 4);
        Put(out, offset, 4);
        Put(out, headerSize, 4);
        if (headerSize == 12) {
            Put(out, width, 2);
            Put(out, height, 2);
            Put(out, 1, 2);
            Put(out, bitCount, 2);
        } else {
            Put(out, width, 4);
            Put(out, height, 4);
            Put(out, 1, 2);
            Put(out, bitCount, 2);
            Put(out, compression, 4);
            Put(out, pixels.size(), 4);
            Put(out, 2835, 4);
            Put(out, 2835, 4);
            Put(out, palette.size(), 4);
            Put(out, 0, 4);
            out.resize(14 + headerSize, 0);
        }
        for (std::uint32_t mask : masks) Put(out, mask, 4);
        for (std::uint32_t colour : palette) {
            Put(out, colour & 0xFF, 1);
            Put(out, (colour >> 8) & 0xFF, 1);
            Put(out, (colour >> 16) & 0xFF, 1);
            if (headerSize != 12) Put(out, 0, 1);
        }
        out.insert(out.end(), pixels.begin(), pixels.end());
        return out;
    }

    static void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// Writes bytes to a file in the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
