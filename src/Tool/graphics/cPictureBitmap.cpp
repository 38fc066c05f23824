// Loading pictures from bitmap files and saving them as bitmap files.
#include "Tool/graphics/cPicture.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Tool/support/cFile.h"

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

void PutLittleEndian(std::vector<BYTE>& out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// The 14-byte file header and the 40-byte information header of an uncompressed bottom-up
// bitmap without colour table.
std::vector<BYTE> BitmapHeaders(int width, int height, int bitCount, int stride) {
    std::vector<BYTE> headers;
    PutLittleEndian(headers, 0x4D42, 2);
    PutLittleEndian(headers, kHeadersSize + stride * height, 4);
    PutLittleEndian(headers, 0, 2);
    PutLittleEndian(headers, 0, 2);
    PutLittleEndian(headers, kHeadersSize, 4);
    PutLittleEndian(headers, kInfoHeaderSize, 4);
    PutLittleEndian(headers, width, 4);
    PutLittleEndian(headers, height, 4);
    PutLittleEndian(headers, 1, 2);
    PutLittleEndian(headers, bitCount, 2);
    for (int field = 0; field < 6; ++field) PutLittleEndian(headers, 0, 4);  // BI_RGB, sizes, colours
    return headers;
}

// Writes the rows bottom-up, each padded with zeros to `stride` bytes.
bool WriteRows(std::FILE* file, const BYTE* top, int pitch, int rowBytes, int stride, int rows) {
    const BYTE padding[3] = {0, 0, 0};
    for (int r = rows - 1; r >= 0; --r) {
        if (std::fwrite(top + static_cast<std::ptrdiff_t>(pitch) * r, 1, rowBytes, file) != static_cast<size_t>(rowBytes))
            return false;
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
    BitBlt(surfaceDC, 0, 0, info.bmWidth, info.bmHeight, memoryDC, 0, 0, SRCCOPY);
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
    if (bitCount < 16) return false;
    const BYTE* pixels = static_cast<const BYTE*>(Lock(nullptr, DDLOCK_WAIT));
    if (!pixels) return false;
    const int width = GetWidth();
    const int height = GetHeight();
    const int rowBytes = width * (bitCount / 8);
    const int stride = (rowBytes + 3) & ~3;
    std::FILE* file = std::fopen(fileName, "wb");
    bool written = false;
    if (file) {
        const std::vector<BYTE> headers = BitmapHeaders(width, height, bitCount, stride);
        written = std::fwrite(headers.data(), 1, headers.size(), file) == headers.size() &&
                  WriteRows(file, pixels, m_Pitch, rowBytes, stride, height);
        written = std::fclose(file) == 0 && written;
    }
    Unlock();
    return written;
}
