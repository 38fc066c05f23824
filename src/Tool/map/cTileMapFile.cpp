// The map's .map file form. The header is packed byte by byte; the cells travel as they lie
// in memory, one transfer each way, which gives the file's little-endian records on a
// little-endian host.
#include "Tool/map/cTileMap.h"

#include "Tool/map/CellBlock.h"

#include "Tool/support/LoadReasons.h"
#include "Tool/support/cFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

static_assert(std::endian::native == std::endian::little,
              "the cell array is read and written as little-endian records");

namespace {

constexpr int HeaderSize = 4;
constexpr int MaxFileSide = 0xFFFF;

bool FitsHeader(int side) { return side >= 1 && side <= MaxFileSide; }

// A row is one item, so that the item count stays a 32-bit number for any sides.
int RowSize(int width) { return width * static_cast<int>(sizeof(cMapCell)); }

// The most bytes one read asks for, so that the count stays a 32-bit number.
constexpr long long kLargestRead = 1 << 30;
// The cells a map read from a pipe starts with; the block doubles as more bytes arrive.
constexpr std::size_t kFirstPipeCells = std::size_t{1} << 16;

// Reads up to `wanted` bytes into `out`; returns how many came before the end of the file.
long long ReadBytes(cFile& file, unsigned char* out, long long wanted) {
    long long done = 0;
    while (done < wanted) {
        const int piece = static_cast<int>(std::min(wanted - done, kLargestRead));
        const std::int32_t got = file.Read(out + done, 1, piece);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// The cells of a file whose length is not known in advance (a pipe): the block grows, by
// doubling, only as far as bytes really arrive, so a header claiming more cells than the
// stream holds costs little more than the bytes it sent. `held` gets the cell bytes read.
cMapGrid::Cells ReadGrowing(cFile& file, std::size_t count, long long& held, bool& noMemory) {
    std::size_t capacity = std::min(count, kFirstPipeCells);
    cMapGrid::Cells block = cMapGrid::AllocateCells(capacity);
    held = 0;
    while (block) {
        const long long wanted = static_cast<long long>(capacity * sizeof(cMapCell)) - held;
        const long long got = ReadBytes(file, reinterpret_cast<unsigned char*>(block.get()) + held, wanted);
        held += got;
        if (got < wanted || capacity == count) return block;
        const std::size_t grown = std::min(count, capacity * 2);
        cMapGrid::Cells larger = cMapGrid::AllocateCells(grown);
        if (larger) std::memcpy(larger.get(), block.get(), capacity * sizeof(cMapCell));
        block = std::move(larger);
        capacity = grown;
    }
    noMemory = true;
    return nullptr;
}

}  // namespace

bool cTileMap::Load(cFile& file) {
    std::string reason;
    return Load(file, reason);
}

// The cells go into one block that becomes the map's array only once it is full: a file whose
// length is known gets its block at once (after checking that it holds the cells, so that a
// huge header on a short file costs nothing); a pipe's block grows as bytes arrive. On failure
// the map keeps its cells.
bool cTileMap::Load(cFile& file, std::string& reason) {
    unsigned char header[HeaderSize];
    const long long headerBytes = ReadBytes(file, header, HeaderSize);
    int width = 0, height = 0;
    if (!ReadMapHeader(header, headerBytes, width, height, reason)) return false;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const long long needed = static_cast<long long>(count * sizeof(cMapCell));
    const long long known = file.GetRemainingLength();
    long long held = known;
    bool noMemory = false;
    Cells block;
    if (known < 0) {
        block = ReadGrowing(file, count, held, noMemory);
    } else if (known >= needed) {
        block = AllocateCells(count);
        noMemory = !block;
        if (block) held = ReadBytes(file, reinterpret_cast<unsigned char*>(block.get()), needed);
    }
    if (noMemory) {
        reason = reasons::NoMemoryForMap(width, height);
        return false;
    }
    if (held < needed) {
        reason = reasons::ShortCells(held, needed, width, height);
        return false;
    }
    Adopt(std::move(block), height, width);
    return true;
}

bool cTileMap::Save(cFile& file) const {
    // Only a map the header can describe is written; anything else would not read back.
    if (!HasCells() || !FitsHeader(GetWidth()) || !FitsHeader(GetHeight())) return false;
    unsigned char header[HeaderSize];
    WriteMapSide(header, GetWidth());
    WriteMapSide(header + 2, GetHeight());
    return file.Write(header, HeaderSize, 1) == 1 &&
           file.Write(CellAt(0, 0), RowSize(GetWidth()), GetHeight()) == GetHeight();
}
