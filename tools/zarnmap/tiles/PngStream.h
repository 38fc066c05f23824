// A PNG picture written row by row into an OutputStream: 8-bit RGB or RGBA, no interlacing, rows
// unfiltered. libpng writes the signature, the header and every chunk with its checksum; the
// image data is compressed by DeflatePieces, a round of pieces of rows at a time, one IDAT
// chunk a round.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DeflatePieces.h"
#include "OutputStream.h"

enum class PngPixels { Rgb, Rgba };

class PngStream {
public:
    PngStream(OutputStream& out, int level) : m_Out(out), m_Deflate(level) {}
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Each false leaves the reason in Problem(); a failed write of the output shows at its Close.
    bool Begin(int width, int height, PngPixels pixels);
    bool WriteRows(const std::uint8_t* rows, int rowCount);
    bool Finish();

    const std::string& Problem() const { return m_Problem; }

private:
    static void OnError(png_structp png, png_const_charp message);
    static void OnWarning(png_structp, png_const_charp) {}
    static void OnWrite(png_structp png, png_bytep data, std::size_t size);
    static void OnFlush(png_structp) {}

    bool WriteRound(bool last);
    bool WriteChunk(const char* name, const std::vector<std::uint8_t>& data);

    OutputStream& m_Out;
    DeflatePieces m_Deflate;
    png_structp m_Png = nullptr;
    png_infop m_Info = nullptr;
    std::string m_Problem;
    std::size_t m_RowBytes = 0;   // a row as stored: the filter byte, then the pixels
    int m_PieceRows = 0;
    int m_Pieces = 0;             // pieces a round, one for each thread
    std::vector<std::uint8_t> m_Round;
    std::vector<std::uint8_t> m_Compressed;
};
