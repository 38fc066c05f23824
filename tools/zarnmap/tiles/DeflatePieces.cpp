/*
 * Compresses each input into a buffer of its own, the first on the calling thread, then joins the
 * buffers in input order and folds their checksums into one. The header flag and the running
 * checksum last from call to call, so one object serves one stream: calls must follow the order of
 * the data, with `last` set on the final one.
 */
#include "DeflatePieces.h"

#include <zlib.h>

#include <thread>

namespace {

struct Piece {
    std::span<const std::uint8_t> input;
    bool last = false;
    std::vector<std::uint8_t> output;
    std::uint32_t adler = 1;
    bool done = false;
};

// Raw deflate data of one piece, grown as zlib asks for room.
void CompressPiece(Piece& piece, int level) {
    z_stream stream{};
    // Negative window bits ask for raw deflate; the zlib header and checksum come once for the
    // whole stream, from Compress.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    piece.output.resize(deflateBound(&stream, piece.input.size()) + 16);
    stream.next_in = const_cast<Bytef*>(piece.input.data());
    stream.avail_in = static_cast<uInt>(piece.input.size());
    const int flush = piece.last ? Z_FINISH : Z_SYNC_FLUSH;
    int result = Z_OK;
    do {
        // A full buffer may mean that output is still pending, so it doubles and the same flush is
        // repeated.
        if (stream.total_out == piece.output.size()) piece.output.resize(piece.output.size() * 2);
        stream.next_out = piece.output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(piece.output.size() - stream.total_out);
        result = deflate(&stream, flush);
    } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0 || piece.last));
    // If a sync flush had just filled the buffer exactly, the repeated call finds nothing to do
    // and gives Z_BUF_ERROR, which still means a complete piece.
    piece.done = piece.last ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR;
    piece.output.resize(stream.total_out);
    deflateEnd(&stream);
    piece.adler = static_cast<std::uint32_t>(
        adler32(1, piece.input.data(), static_cast<uInt>(piece.input.size())));
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

bool DeflatePieces::Compress(std::span<const std::span<const std::uint8_t>> inputs, bool last,
                             std::vector<std::uint8_t>& out) {
    std::vector<Piece> pieces(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) pieces[i].input = inputs[i];
    if (last) pieces.back().last = true;
    {
        // The threads are joined where this block ends, so every piece is finished before the code
        // below reads it.
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            workers.emplace_back([&piece = pieces[i], this] { CompressPiece(piece, m_Level); });
        if (!pieces.empty()) CompressPiece(pieces[0], m_Level);
    }
    if (!m_Started) {
        out.insert(out.end(), {0x78, 0x01});  // deflate with a 32 KiB window, no dictionary
        m_Started = true;
    }
    for (const Piece& piece : pieces) {
        if (!piece.done) return false;
        out.insert(out.end(), piece.output.begin(), piece.output.end());
        // Combining takes the length of the piece's input, not of its compressed data.
        m_Adler = static_cast<std::uint32_t>(adler32_combine(m_Adler, piece.adler, static_cast<z_off_t>(piece.input.size())));
    }
    if (last) PutBigEndian(out, m_Adler);
    return true;
}
