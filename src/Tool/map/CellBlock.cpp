/*
 * Converts between a cMapGrid and a flat byte block: a 4-byte header with the two sides, then the
 * cells copied in one piece. Reading goes through header, length check, allocation and copy, and
 * hands the finished block to the grid last, so a refusal at any step leaves the grid untouched.
 * Writing refuses by returning an empty vector. The header helpers also serve cTileMap's file
 * form, so both forms share one header layout.
 */
#include "Tool/map/CellBlock.h"

#include "Tool/map/cMapGrid.h"
#include "Tool/support/LoadReasons.h"

#include <bit>
#include <cstring>
#include <utility>

static_assert(std::endian::native == std::endian::little, "cell records are copied as they lie in memory");

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr int kMaxSide = 0xFFFF;

}  // namespace

bool ReadMapHeader(const unsigned char* header, long long held, int& width, int& height, std::string& reason) {
    if (held < static_cast<long long>(kHeaderSize)) {
        reason = reasons::ShortHeader(held);
        return false;
    }
    // The low byte comes first: bytes 0x2C 0x01 give 44 | 1 << 8 = 300, since the shift binds
    // tighter than the OR.
    width = header[0] | header[1] << 8;
    height = header[2] | header[3] << 8;
    if (width == 0 || height == 0) {
        reason = reasons::ZeroSide(width, height);
        return false;
    }
    return true;
}

void WriteMapSide(unsigned char* bytes, int side) {
    bytes[0] = static_cast<unsigned char>(side & 0xFF);
    bytes[1] = static_cast<unsigned char>(side >> 8 & 0xFF);
}

bool ReadCellBlock(const unsigned char* bytes, std::size_t size, cMapGrid& cells, std::string& reason) {
    int width = 0, height = 0;
    if (!ReadMapHeader(bytes, static_cast<long long>(size), width, height, reason)) return false;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const std::size_t needed = count * sizeof(cMapCell);
    // ReadMapHeader has already refused fewer than kHeaderSize bytes, so this unsigned subtraction
    // cannot wrap around.
    if (size - kHeaderSize < needed) {
        reason = reasons::ShortCells(static_cast<long long>(size - kHeaderSize), static_cast<long long>(needed), width,
                                     height);
        return false;
    }
    cMapGrid::Cells block = cMapGrid::AllocateCells(count);
    if (!block) {
        reason = reasons::NoMemoryForMap(width, height);
        return false;
    }
    std::memcpy(block.get(), bytes + kHeaderSize, needed);
    cells.Adopt(std::move(block), height, width);
    return true;
}

std::vector<unsigned char> WriteCellBlock(const cMapGrid& cells) {
    const int width = cells.GetWidth(), height = cells.GetHeight();
    // HasCells is tested apart from the sides because Free drops the array but leaves width and
    // height as they were.
    if (!cells.HasCells() || width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return {};
    const std::size_t cellBytes = static_cast<std::size_t>(width) * height * sizeof(cMapCell);
    std::vector<unsigned char> bytes(kHeaderSize + cellBytes);
    WriteMapSide(bytes.data(), width);
    WriteMapSide(bytes.data() + 2, height);
    std::memcpy(bytes.data() + kHeaderSize, cells.CellAt(0, 0), cellBytes);
    return bytes;
}
