// One zlib stream compressed in pieces side by side, one thread a piece, as pigz does: each
// piece is raw deflate data ending on a byte boundary (a sync flush, the last piece a finish),
// so that the pieces, put one after another behind the zlib header and followed by the Adler-32
// of all the input, make one valid stream. zlib alone manages about 80 MB a second at its
// fastest level, far less than drawing the picture takes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class DeflatePieces {
public:
    explicit DeflatePieces(int level) : m_Level(level) {}

    // Appends the compressed pieces to `out`, the zlib header before the first piece ever and the
    // checksum after the pieces when `last`. False when zlib fails (out of memory).
    bool Compress(std::span<const std::span<const std::uint8_t>> pieces, bool last, std::vector<std::uint8_t>& out);

private:
    int m_Level;
    bool m_Started = false;
    std::uint32_t m_Adler = 1;
};
