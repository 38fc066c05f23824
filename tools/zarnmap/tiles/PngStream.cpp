// libpng reports its errors by jumping back to the setjmp of the call that failed; each
// function here that calls into libpng sets that point first and holds nothing that would
// need destroying across the jump.
#include "PngStream.h"

namespace {

// zlib hands the compressed stream on in pieces of this size.
constexpr std::size_t kCompressionBuffer = 1 << 20;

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

bool PngStream::Begin(int width, int height, int level) {
    m_Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (m_Png) m_Info = png_create_info_struct(m_Png);
    if (!m_Png || !m_Info) {
        m_Problem = "PNG: out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(m_Png))) return false;
    png_set_write_fn(m_Png, &m_Out, OnWrite, OnFlush);
    png_set_IHDR(m_Png, m_Info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(m_Png, level);
    // Tile maps repeat their tiles' rows exactly, which zlib finds best in unfiltered rows:
    // filtering costs time and, on such pictures, makes the file larger at every level.
    png_set_filter(m_Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_buffer_size(m_Png, kCompressionBuffer);
    png_write_info(m_Png, m_Info);
    return true;
}

bool PngStream::WriteRows(const std::uint8_t* rows, int rowCount, std::size_t rowBytes) {
    if (setjmp(png_jmpbuf(m_Png))) return false;
    for (int i = 0; i < rowCount && !m_Out.Failed(); ++i) png_write_row(m_Png, rows + rowBytes * i);
    return !m_Out.Failed();
}

bool PngStream::Finish() {
    if (setjmp(png_jmpbuf(m_Png))) return false;
    png_write_end(m_Png, m_Info);
    return !m_Out.Failed();
}
