/*
 * Compresses a grid's cells with zstd and restores them by the stored sides, both ways building
 * the result aside and handing it over last, so that a failure changes nothing.
 */
#include "edit/PackedGrid.h"

#include <zstd.h>

#include <new>

namespace {

// The fastest level: a 1024 x 1024 map of runs packs in a few milliseconds.
constexpr int kLevel = 1;

// Widened before multiplying, so the product is not formed in int: 1024 x 1024 cells of 4 bytes
// give 4194304.
std::size_t CellBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(cMapCell);
}

}  // namespace

bool cPackedGrid::Pack(const cMapGrid& grid) {
    const std::size_t size = CellBytes(grid.GetWidth(), grid.GetHeight());
    std::vector<char> bytes;
    try {
        // Room for the worst case, so that cells that do not compress still fit.
        bytes.resize(ZSTD_compressBound(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const void* cells = size ? static_cast<const void*>(grid.CellAt(0, 0)) : nullptr;
    const std::size_t packed = ZSTD_compress(bytes.data(), bytes.size(), cells, size, kLevel);
    if (ZSTD_isError(packed)) return false;
    bytes.resize(packed);
    // GetHeldBytes counts capacity, so spare room left here would count against the history's
    // bound.
    bytes.shrink_to_fit();
    m_Bytes = std::move(bytes);
    m_Width = grid.GetWidth();
    m_Height = grid.GetHeight();
    return true;
}

bool cPackedGrid::Unpack(cMapGrid& grid) const {
    const std::size_t count = static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height);
    cMapGrid::Cells cells = cMapGrid::AllocateCells(count);
    if (count && !cells) return false;
    const std::size_t size = CellBytes(m_Width, m_Height);
    const std::size_t unpacked = ZSTD_decompress(cells.get(), size, m_Bytes.data(), m_Bytes.size());
    if (ZSTD_isError(unpacked) || unpacked != size) return false;
    grid.Adopt(std::move(cells), m_Height, m_Width);
    return true;
}
