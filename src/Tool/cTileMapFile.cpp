// The map's .map file form. The header is packed byte by byte; the cells travel as they lie
// in memory, one transfer each way, which gives the file's little-endian records on a
// little-endian host.
#include "Tool/cTileMap.h"

#include "Tool/cFile.h"

#include <bit>

static_assert(std::endian::native == std::endian::little,
              "the cell array is read and written as little-endian records");

namespace {

constexpr int HeaderSize = 4;
constexpr int MaxFileSide = 0xFFFF;

int ReadSide(const unsigned char* bytes) { return bytes[0] | bytes[1] << 8; }

void WriteSide(unsigned char* bytes, int side) {
    bytes[0] = static_cast<unsigned char>(side & 0xFF);
    bytes[1] = static_cast<unsigned char>(side >> 8 & 0xFF);
}

bool FitsHeader(int side) { return side >= 1 && side <= MaxFileSide; }

// A row is one item, so that the item count stays a 32-bit number for any sides.
int RowSize(int width) { return width * static_cast<int>(sizeof(cMapCell)); }

// Checked before the cell array is made, so that a header claiming more cells than the file
// holds costs no allocation.
bool HoldsCells(cFile& file, int width, int height) {
    const long long needed = static_cast<long long>(RowSize(width)) * height;
    return file.GetRemainingLength() >= needed;
}

}  // namespace

bool cTileMap::Load(cFile& file) {
    unsigned char header[HeaderSize];
    if (file.Read(header, HeaderSize, 1) != 1) return false;
    const int width = ReadSide(header);
    const int height = ReadSide(header + 2);
    if (width == 0 || height == 0) return false;
    if (!HoldsCells(file, width, height)) return false;
    if (!CreateMap(width, height)) return false;
    return file.Read(CellAt(0, 0), RowSize(width), height) == height;
}

bool cTileMap::Save(cFile& file) const {
    // Only a map the header can describe is written; anything else would not read back.
    if (!HasCells() || !FitsHeader(GetWidth()) || !FitsHeader(GetHeight())) return false;
    unsigned char header[HeaderSize];
    WriteSide(header, GetWidth());
    WriteSide(header + 2, GetHeight());
    return file.Write(header, HeaderSize, 1) == 1 &&
           file.Write(CellAt(0, 0), RowSize(GetWidth()), GetHeight()) == GetHeight();
}
