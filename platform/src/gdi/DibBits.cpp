// GetDIBits: a bitmap's pixels handed out as a device-independent bitmap. The layer's bitmaps
// hold 0x00RRGGBB pixels, which are the 32-bit BI_RGB format's bytes on a little-endian host.
#include "gdi/DeviceContext.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "bitmap pixels are handed out as stored");

namespace {

using platform::GdiBitmap;

// The header asks for what the layer's bitmaps give: their own size, 32 bits, no compression.
bool Describes(const BITMAPINFOHEADER& header, const GdiBitmap& bitmap) {
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return header.biSize == sizeof(BITMAPINFOHEADER) && header.biWidth == bitmap.width && height == bitmap.height &&
           header.biPlanes == 1 && header.biBitCount == 32 && header.biCompression == BI_RGB;
}

int Refuse() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

}  // namespace

int WINAPI GetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    platform::GdiObject* found = platform::FindObject(handle);
    if (!platform::FindDeviceContext(dc) || !found || found->kind != platform::GdiKind::Bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const auto& bitmap = *static_cast<GdiBitmap*>(found);
    if (!bits || !info || usage != DIB_RGB_COLORS || !Describes(info->bmiHeader, bitmap)) return Refuse();
    if (start >= static_cast<UINT>(bitmap.height)) return 0;
    const int count = static_cast<int>(std::min<UINT>(lines, bitmap.height - start));
    const bool topDown = info->bmiHeader.biHeight < 0;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
    auto* out = static_cast<std::uint8_t*>(bits);
    // Scan line s of a bottom-up bitmap is row height - 1 - s, counted from the top.
    for (int i = 0; i < count; ++i) {
        const int scan = static_cast<int>(start) + i;
        const int row = topDown ? scan : bitmap.height - 1 - scan;
        std::memcpy(out + rowBytes * i, bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width, rowBytes);
    }
    info->bmiHeader.biSizeImage = static_cast<DWORD>(rowBytes * bitmap.height);
    return count;
}
