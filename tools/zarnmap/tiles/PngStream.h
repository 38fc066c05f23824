// A PNG picture written row by row through libpng into an OutputStream: 8-bit RGB, no
// interlacing, zlib at the level asked for.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>

#include "OutputStream.h"

class PngStream {
public:
    explicit PngStream(OutputStream& out) : m_Out(out) {}
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Each false leaves the reason in Problem(); a failed write of the output shows at its Close.
    bool Begin(int width, int height, int level);
    bool WriteRows(const std::uint8_t* rows, int rowCount, std::size_t rowBytes);
    bool Finish();

    const std::string& Problem() const { return m_Problem; }

private:
    static void OnError(png_structp png, png_const_charp message);
    static void OnWarning(png_structp, png_const_charp) {}
    static void OnWrite(png_structp png, png_bytep data, std::size_t size);
    static void OnFlush(png_structp) {}

    OutputStream& m_Out;
    png_structp m_Png = nullptr;
    png_infop m_Info = nullptr;
    std::string m_Problem;
};
