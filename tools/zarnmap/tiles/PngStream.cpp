// libpng reports its errors by jumping back to the setjmp of the call that failed; each
// function here that calls into libpng sets that point first and holds nothing that would
// need destroying across the jump.
#include "PngStream.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <thread>

namespace {

// A piece this large keeps zlib's per-piece costs small; a round's pieces together stay a few
// megabytes, even when one row alone is larger than a piece.
constexpr std::size_t kPieceBytes = 1 << 20;
constexpr std::size_t kRoundBytes = 8 << 20;
constexpr unsigned kMostPieces = 8;

constexpr std::uint8_t kFilterNone = 0;

}  // namespace

PngStream::~PngStream() {
    if (m_Png) png_destroy_write_struct(&m_Png, &m_Info);
}

void PngStream::OnError(png_structp png, png_const_charp message) {
    static_cast<PngStream*>(png_get_error_ptr(png))->m_Problem = std::string("PNG: ") + message;
    png_longjmp(png, 1);
}

void PngStream::OnWrite(png_structp png, png_bytep data, std::size_t size) {
    static_cast<OutputStream*>(png_get_io_ptr(png))->Write(data, size);
}

bool PngStream::Begin(int width, int height, PngPixels pixels) {
    const bool alpha = pixels == PngPixels::Rgba;
    m_RowBytes = 1 + static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    m_PieceRows = static_cast<int>(std::max<std::size_t>(1, kPieceBytes / m_RowBytes));
    const std::size_t piecesThatFit = kRoundBytes / (m_RowBytes * m_PieceRows);
    m_Pieces = static_cast<int>(std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), piecesThatFit), 1, kMostPieces));
    m_Round.reserve(m_RowBytes * m_PieceRows * m_Pieces);
    m_Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (m_Png) m_Info = png_create_info_struct(m_Png);
    if (!m_Png || !m_Info) {
        m_Problem = "PNG: out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(m_Png))) return false;
    png_set_write_fn(m_Png, &m_Out, OnWrite, OnFlush);
    png_set_IHDR(m_Png, m_Info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(m_Png, m_Info);
    return true;
}

// Tile maps repeat their tiles' rows exactly, which zlib finds best in unfiltered rows:
// filtering would cost time and, on such pictures, make the file larger at every level.
bool PngStream::WriteRows(const std::uint8_t* rows, int rowCount) {
    const std::size_t roundBytes = m_RowBytes * m_PieceRows * m_Pieces;
    for (int i = 0; i < rowCount; ++i, rows += m_RowBytes - 1) {
        m_Round.push_back(kFilterNone);
        m_Round.insert(m_Round.end(), rows, rows + m_RowBytes - 1);
        if (m_Round.size() == roundBytes && !WriteRound(false)) return false;
    }
    return !m_Out.Failed();
}

bool PngStream::Finish() {
    if (!WriteRound(true)) return false;
    if (setjmp(png_jmpbuf(m_Png))) return false;
    png_write_chunk(m_Png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return !m_Out.Failed();
}

// Compresses the round's rows, a piece of whole rows for each thread, into one IDAT chunk.
bool PngStream::WriteRound(bool last) {
    std::vector<std::span<const std::uint8_t>> pieces;
    const std::size_t pieceBytes = m_RowBytes * m_PieceRows;
    for (std::size_t at = 0; at < m_Round.size(); at += pieceBytes)
        pieces.emplace_back(m_Round.data() + at, std::min(pieceBytes, m_Round.size() - at));
    if (pieces.empty()) pieces.emplace_back();  // the last round may have no rows left to end the stream with
    m_Compressed.clear();
    if (!m_Deflate.Compress(pieces, last, m_Compressed)) {
        m_Problem = "PNG: the image data could not be compressed (out of memory)";
        return false;
    }
    m_Round.clear();
    return WriteChunk("IDAT", m_Compressed);
}

bool PngStream::WriteChunk(const char* name, const std::vector<std::uint8_t>& data) {
    if (setjmp(png_jmpbuf(m_Png))) return false;
    png_write_chunk(m_Png, reinterpret_cast<png_const_bytep>(name), data.data(), data.size());
    return !m_Out.Failed();
}
