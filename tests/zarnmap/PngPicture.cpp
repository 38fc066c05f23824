/*
 * Both loaders fill an Image through libpng's simplified API; the one without alpha decodes with
 * the other and masks the result.
 */
#include "PngPicture.h"

#include <png.h>

bool LoadPngWithAlpha(const std::string& path, Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Blue comes first in memory, so a little-endian machine reads 0xAARRGGBB words.
    png.format = PNG_FORMAT_BGRA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(static_cast<std::size_t>(png.width) * png.height, 0);
    return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

bool LoadPng(const std::string& path, Image& image) {
    if (!LoadPngWithAlpha(path, image)) return false;
    for (std::uint32_t& pixel : image.pixels) pixel &= 0xFFFFFF;
    return true;
}
