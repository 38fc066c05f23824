// LoadImageA for bitmap files: read, checked, decoded (bitmaps with a colour table by the
// layer itself, the others by Qt's BMP reader), kept as a bitmap.
#include "ddraw/PixelConvert.h"
#include "gdi/BmpHeader.h"
#include "gdi/BmpIndexed.h"
#include "gdi/GdiObject.h"
#include "qt/BmpReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <vector>

namespace {

// The most bytes a bitmap the layer loads can need: the largest header and colour table, then
// the largest pixel count at 32 bits.
constexpr std::streamoff kLargestBmpFile = 14 + 124 + 256 * 4 + platform::kLargestBmpPixels * 4;

DWORD OpenError(int error) {
    switch (error) {
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        default: return ERROR_ACCESS_DENIED;
    }
}

// Only a regular file is read, and opening never waits: a FIFO or a device is refused as the
// platform refuses a folder, with access denied. Of a longer file only as many bytes are read as
// the largest bitmap the layer loads can use. Returns 0 or the error.
DWORD ReadWholeFile(const char* path, std::vector<std::uint8_t>* bytes) {
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return OpenError(errno);
    struct stat status;
    DWORD error = ERROR_ACCESS_DENIED;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes->resize(static_cast<std::size_t>(std::min(static_cast<std::streamoff>(status.st_size), kLargestBmpFile)));
        std::size_t done = 0;
        ssize_t got = 1;
        while (done < bytes->size() && (got = read(descriptor, bytes->data() + done, bytes->size() - done)) > 0)
            done += static_cast<std::size_t>(got);
        bytes->resize(done);
        error = got < 0 ? ERROR_READ_FAULT : ERROR_SUCCESS;
    }
    close(descriptor);
    return error;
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
    if (const DWORD error = ReadWholeFile(name, &bytes)) return Fail(error);
    platform::BmpInfo size;
    if (!platform::CheckBmpFile(bytes.data(), bytes.size(), &size)) return Fail(ERROR_INVALID_DATA);
    auto* bitmap = new platform::GdiBitmap(size.width, size.height);
    if (size.bitCount <= 8) {
        platform::DecodeIndexedBmp(bytes.data(), size, &bitmap->pixels);
    } else if (!platform::DecodeBmp(bytes.data(), bytes.size(), size.width, size.height, &bitmap->pixels)) {
        delete bitmap;
        return Fail(ERROR_INVALID_DATA);
    }
    ReplicateChannelBits(bitmap->pixels, size.channelBits);
    if ((width && width != size.width) || (height && height != size.height))
        bitmap = Scaled(bitmap, width ? width : size.width, height ? height : size.height);
    return platform::AddObject(bitmap);
}
