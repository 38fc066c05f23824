/*
 * Decides from the first 70 bytes whether a bitmap has an alpha mask, and reads the pixels only if
 * it has. An empty `alpha` with a true result means an opaque picture, while false means a file
 * that does not fit the expected size or form. Rows come out top first, whichever way the file
 * stores them.
 */
#include "BmpAlpha.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kAlphaMaskAt = kFileHeader + 52;  // after the red, green and blue masks
constexpr std::uint32_t kBitFields = 3;

std::uint32_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// The masked bits of a pixel as an 8-bit value: the top 8 of wider masks, narrower ones
// repeated downwards, so that the largest value is 255.
std::uint8_t Widened(std::uint32_t pixel, std::uint32_t mask) {
    // The mask must not be 0, or the shift would be by 32 bits; ReadBmpAlpha returns before that.
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
    std::uint32_t widened = value << (8 - bits);
    // A 3-bit value 5 starts as 10100000; shifted by 3 and by 6 it fills the gaps to 10110110,
    // which is 182.
    for (int s = bits; s < 8; s += bits) widened |= (value << (8 - bits)) >> s;
    return static_cast<std::uint8_t>(widened);
}

}  // namespace

bool ReadBmpAlpha(const std::string& path, int width, int height, std::vector<std::uint8_t>& alpha) {
    alpha.clear();
    // The headers first: the pixels are read only for an alpha mask.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(kAlphaMaskAt + 4);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that is missing or short leaves fewer bytes here, so the size tests below also cover
    // failed reads.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() < kFileHeader + 16 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t headerSize = Read32(bytes, kFileHeader);
    if (headerSize < 16) return false;
    if (headerSize < 56 || bytes.size() < kAlphaMaskAt + 4 || Read16(bytes, kFileHeader + 14) != 32 ||
        Read32(bytes, kFileHeader + 16) != kBitFields || Read32(bytes, kAlphaMaskAt) == 0)
        return true;
    const std::uint32_t mask = Read32(bytes, kAlphaMaskAt);
    // Appended right behind the headers, so that positions in `bytes` equal positions in the file.
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const auto storedHeight = static_cast<std::int32_t>(Read32(bytes, kFileHeader + 8));
    const bool topDown = storedHeight < 0;
    const std::size_t offset = Read32(bytes, 10);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The height is negated as a long long because the lowest 32-bit value has no positive
    // counterpart. The offset is tested before it is subtracted, which would otherwise wrap, and
    // dividing by the row size avoids a product; `width` must not be 0.
    if (static_cast<std::int32_t>(Read32(bytes, kFileHeader + 4)) != width ||
        (topDown ? -static_cast<long long>(storedHeight) : storedHeight) != height || offset > bytes.size() ||
        (bytes.size() - offset) / rowBytes < static_cast<std::size_t>(height))
        return false;
    alpha.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y) * width + x] = Widened(Read32(bytes, row + 4 * static_cast<std::size_t>(x)), mask);
    }
    return true;
}
