#include "Bmp24.h"

#include <fcntl.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Report.h"

namespace {

constexpr int kHeadersSize = 54;
// Writes of this size let the file system take the pixels in large pieces, several times
// faster than row by row.
constexpr std::size_t kWriteBuffer = 1 << 20;

void Put(std::uint8_t*& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<std::uint8_t>(value >> (8 * i));
}

// The file header and the information header of a bottom-up 24-bit BI_RGB bitmap.
void WriteHeaders(std::uint8_t* out, int width, int height, int stride) {
    Put(out, 0x4D42, 2);
    Put(out, kHeadersSize + static_cast<std::uint32_t>(stride) * height, 4);
    Put(out, 0, 4);  // reserved
    Put(out, kHeadersSize, 4);
    Put(out, 40, 4);
    Put(out, width, 4);
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    for (int field = 0; field < 6; ++field) Put(out, 0, 4);  // BI_RGB, sizes, colours
}

// One channel of a raw pixel, widened to 8 bits by repeating its bits downwards.
std::uint32_t Widen(std::uint32_t raw, std::uint32_t mask) {
    const int bits = std::popcount(mask);
    if (bits == 0) return 0;
    const std::uint32_t value = (raw & mask) >> std::countr_zero(mask);
    std::uint32_t widened = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits)
        widened |= shift >= 0 ? value << shift : value >> -shift;
    return widened & 0xFF;
}

// For every 16-bit value, its blue, green and red bytes in the order the file stores them.
std::vector<std::uint32_t> ColourTable(const DDPIXELFORMAT& format) {
    std::vector<std::uint32_t> table(1 << 16);
    for (std::uint32_t raw = 0; raw < table.size(); ++raw) {
        table[raw] = Widen(raw, format.dwBBitMask) | Widen(raw, format.dwGBitMask) << 8 |
                     Widen(raw, format.dwRBitMask) << 16;
    }
    return table;
}

// Converts one surface row; each pixel stores four bytes, the fourth overwritten by the next.
void ConvertRow(const std::uint16_t* pixels, int width, const std::vector<std::uint32_t>& table, std::uint8_t* out) {
    for (int x = 0; x < width; ++x, out += 3) std::memcpy(out, &table[pixels[x]], 4);
}

bool WriteRows(std::FILE* file, const std::uint8_t* top, int pitch, int width, int height,
               const std::vector<std::uint32_t>& table) {
    const int rowBytes = width * 3;
    const int stride = (rowBytes + 3) & ~3;
    std::vector<std::uint8_t> row(stride + 4);
    for (int y = height - 1; y >= 0; --y) {
        ConvertRow(reinterpret_cast<const std::uint16_t*>(top + static_cast<std::ptrdiff_t>(pitch) * y), width, table,
                   row.data());
        std::memset(row.data() + rowBytes, 0, stride - rowBytes);
        if (std::fwrite(row.data(), 1, stride, file) != static_cast<std::size_t>(stride)) return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::uint8_t* pixels, int pitch, int width, int height,
               const std::vector<std::uint32_t>& table, std::string& problem) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        problem = path + ": cannot be written: " + SystemError(errno);
        return false;
    }
    std::vector<char> buffer(kWriteBuffer);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    const int stride = (width * 3 + 3) & ~3;
    // Reserving the file's blocks at once spares the file system growing it page by page; where
    // it cannot, the writes below grow it as usual.
    fallocate(fileno(file), 0, 0, kHeadersSize + static_cast<off_t>(stride) * height);
    std::uint8_t headers[kHeadersSize];
    WriteHeaders(headers, width, height, stride);
    bool written = std::fwrite(headers, 1, kHeadersSize, file) == kHeadersSize &&
                   WriteRows(file, pixels, pitch, width, height, table);
    written = std::fclose(file) == 0 && written;
    if (!written) problem = path + ": cannot be written: " + SystemError(errno);
    return written;
}

}  // namespace

bool SaveBmp24(cPicture& picture, const std::string& path, std::string& problem) {
    DDPIXELFORMAT format;
    if (!picture.GetPixelFormat(format) || format.dwRGBBitCount != 16) {
        problem = "the map picture is not 16 bits per pixel";
        return false;
    }
    const auto* pixels = static_cast<const std::uint8_t*>(picture.Lock(nullptr, DDLOCK_WAIT));
    if (!pixels) {
        problem = "the map picture cannot be locked";
        return false;
    }
    const bool saved =
        WriteFile(path, pixels, picture.GetPitch(), picture.GetWidth(), picture.GetHeight(), ColourTable(format), problem);
    picture.Unlock();
    return saved;
}
