// LoadImageA for bitmap files: read, checked, decoded by Qt's BMP reader, kept as a bitmap.
#include "ddraw/PixelConvert.h"
#include "gdi/BmpHeader.h"
#include "gdi/GdiObject.h"
#include "qt/BmpReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The most bytes a bitmap the layer loads can need: the largest header and colour table, then
// the largest pixel count at 32 bits.
constexpr std::streamoff kLargestBmpFile = 14 + 124 + 256 * 4 + platform::kLargestBmpPixels * 4;

// Only a regular file is read: a folder or a device reports a length that is not a size. Of a
// longer file only as many bytes are read as the largest bitmap the layer loads can use.
bool ReadWholeFile(const char* path, std::vector<std::uint8_t>* bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = std::min(static_cast<std::streamoff>(file.tellg()), kLargestBmpFile);
    if (size < 0) return false;
    file.seekg(0, std::ios::beg);
    bytes->resize(static_cast<std::size_t>(size));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes->data()), size));
}

// The bitmap scaled to the size asked for (nearest pixel).
platform::GdiBitmap* Scaled(platform::GdiBitmap* bitmap, int width, int height) {
    auto* scaled = new platform::GdiBitmap(width, height);
    const RECT from = {0, 0, bitmap->width, bitmap->height};
    const RECT to = {0, 0, width, height};
    platform::StretchConvertPixels(bitmap->Image(), from, scaled->Image(), to, to);
    delete bitmap;
    return scaled;
}

// Qt widens channels narrower than eight bits by shifting alone (5-bit 31 becomes 248); repeat
// their bits downwards instead, so that the largest value becomes 255 and white stays white.
void ReplicateChannelBits(std::vector<std::uint32_t>& pixels, const int* channelBits) {
    for (int channel = 0; channel < 3; ++channel) {
        const int bits = channelBits[channel];
        if (bits >= 8) continue;
        const int shift = 16 - 8 * channel;
        for (std::uint32_t& pixel : pixels) {
            const std::uint32_t value = (pixel >> shift) & 0xFF;
            std::uint32_t widened = value;
            for (int s = bits; s < 8; s += bits) widened |= value >> s;
            pixel = (pixel & ~(0xFFu << shift)) | (widened << shift);
        }
    }
}

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return nullptr;
}

}  // namespace

HANDLE WINAPI LoadImageA(HINSTANCE, LPCSTR name, UINT type, int width, int height, UINT flags) {
    if (type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) return Fail(ERROR_NOT_SUPPORTED);
    if (!name || width < 0 || height < 0 || width > platform::kLargestBmpSide || height > platform::kLargestBmpSide)
        return Fail(ERROR_INVALID_PARAMETER);
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(name, &bytes)) return Fail(ERROR_FILE_NOT_FOUND);
    platform::BmpInfo size;
    if (!platform::CheckBmpFile(bytes.data(), bytes.size(), &size)) return Fail(ERROR_INVALID_DATA);
    auto* bitmap = new platform::GdiBitmap(size.width, size.height);
    if (!platform::DecodeBmp(bytes.data(), bytes.size(), size.width, size.height, &bitmap->pixels)) {
        delete bitmap;
        return Fail(ERROR_INVALID_DATA);
    }
    ReplicateChannelBits(bitmap->pixels, size.channelBits);
    if ((width && width != size.width) || (height && height != size.height))
        bitmap = Scaled(bitmap, width ? width : size.width, height ? height : size.height);
    return platform::AddObject(bitmap);
}
