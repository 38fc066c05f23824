// Loading pictures from bitmap files and saving them as bitmap files.
#include "Tool/graphics/cPicture.h"

#include <cstdio>
#include <cstring>

#include "Tool/graphics/BmpHeaders.h"
#include "Tool/support/cFile.h"

namespace {

// Writes the rows bottom-up, each padded with zeros to `stride` bytes.
bool WriteRows(std::FILE* file, const BYTE* top, int pitch, int rowBytes, int stride, int rows) {
    // A bitmap file's rows end on four-byte boundaries, so three zeros cover the widest gap: five
    // pixels of 24 bits take 15 bytes and need one.
    const BYTE padding[3] = {0, 0, 0};
    for (int r = rows - 1; r >= 0; --r) {
        // The surface's pitch can exceed the bytes of a row, so each row is found by pitch, not by
        // row length.
        if (std::fwrite(top + static_cast<std::ptrdiff_t>(pitch) * r, 1, rowBytes, file) != static_cast<size_t>(rowBytes))
            return false;
        // A row without a gap writes nothing here, and 0 equals 0, so it counts as success.
        if (std::fwrite(padding, 1, stride - rowBytes, file) != static_cast<size_t>(stride - rowBytes)) return false;
    }
    return true;
}

}  // namespace

bool cPicture::LoadBMP(const char* fileName) {
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, fileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) return false;
    BITMAP info;
    if (GetObjectA(bitmap, sizeof(info), &info) == 0) {
        DeleteObject(bitmap);
        return false;
    }
    // CreateOffscreen overwrites the surface pointer without releasing it, so an owned surface
    // must be given up first. From here on a failure no longer keeps the old content.
    Release();
    if (!CreateOffscreen(info.bmWidth, info.bmHeight, DDSCAPS_SYSTEMMEMORY)) {
        DeleteObject(bitmap);
        return false;
    }
    HDC surfaceDC = nullptr;
    if (m_pSurface->GetDC(&surfaceDC) != DD_OK) {
        DeleteObject(bitmap);
        return false;
    }
    HDC memoryDC = CreateCompatibleDC(surfaceDC);
    SelectObject(memoryDC, bitmap);
    // GDI converts the file's colours to the surface's pixel format during this copy.
    BitBlt(surfaceDC, 0, 0, info.bmWidth, info.bmHeight, memoryDC, 0, 0, SRCCOPY);
    // The memory context goes first, because GDI does not delete a bitmap that is still selected
    // into one.
    DeleteDC(memoryDC);
    m_pSurface->ReleaseDC(surfaceDC);
    DeleteObject(bitmap);
    m_State = 1;
    m_Rect.Set(0, 0, info.bmWidth, info.bmHeight);
    SetColorKey(DDCKEY_SRCBLT, 0, 0);
    return true;
}

bool cPicture::LoadBMP(const cFile& file) { return LoadBMP(file.GetPath()); }

// The picture is locked before the file is opened, so a failed lock leaves no file behind.
bool cPicture::SaveBMP(const char* fileName) {
    DDSURFACEDESC2 desc;
    if (GetSurfaceDesc(desc) != DD_OK) return false;
    const int bitCount = desc.ddpfPixelFormat.dwRGBBitCount;
    // No colour table is written, so surfaces whose pixels are palette indices cannot be saved.
    if (bitCount < 16) return false;
    // Locking without a rectangle yields the top-left pixel of the picture's own area and sets
    // m_Pitch, which WriteRows needs.
    const BYTE* pixels = static_cast<const BYTE*>(Lock(nullptr, DDLOCK_WAIT));
    if (!pixels) return false;
    const int width = GetWidth();
    const int height = GetHeight();
    const int rowBytes = width * (bitCount / 8);
    const int stride = static_cast<int>(BmpStride(width, bitCount));
    std::FILE* file = std::fopen(fileName, "wb");
    bool written = false;
    if (file) {
        const auto headers = BmpHeaders(width, height, bitCount);
        written = std::fwrite(headers.data(), 1, headers.size(), file) == headers.size() &&
                  WriteRows(file, pixels, m_Pitch, rowBytes, stride, height);
        // fclose stands first so that the file is closed even after a failed write; its own
        // failure counts too, since buffered data may reach the disk only then.
        written = std::fclose(file) == 0 && written;
    }
    Unlock();
    return written;
}
