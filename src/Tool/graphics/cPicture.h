// A drawable picture: a DirectDraw surface of its own, or a rectangle of a surface that
// another picture owns. Ownership state: 0 empty, 1 owner (holds one counted reference),
// 2 sharer (no reference; the owner must outlive it). The destructor never releases the
// surface: an owner calls Release first.
//
// Positions given to Lock and the pixel operations, and to BlendBlt, are measured from the
// picture's rectangle; the blits take destination positions in surface coordinates and source
// rectangles relative to the source picture's rectangle. Every operation that needs a surface
// does nothing and returns false, null or 0 when the picture holds none.
#pragma once

#include <ddraw.h>
#include <windows.h>

#include "Tool/geometry/cRect.h"

class cClipper;
class cFile;

class cPicture {
public:
    cPicture();
    virtual ~cPicture() {}

    // Creation and ownership. Neither Create operation releases a surface already held.
    bool CreatePrimary(int backBufferCount);
    bool CreateOffscreen(int width, int height, DWORD caps);
    bool CreateLike(const cPicture& other);
    // Shares the other picture's surface; the rectangle is in that surface's coordinates.
    bool CreateSubPicture(const cPicture& other, int left, int top, int right, int bottom);
    void AttachSurface(IDirectDrawSurface7* surface);
    void AttachSurface(IDirectDrawSurface7* surface, const cRect& rect);
    IDirectDrawSurface7* GetAttachedBackBuffer();
    // Replaces the content with a bitmap file in the display's format; black is the source
    // colour key. Failing before anything is released leaves the picture unchanged.
    bool LoadBMP(const char* fileName);
    bool LoadBMP(const cFile& file);
    // Writes the picture's rectangle as a bottom-up, uncompressed bitmap file of the surface's
    // depth (16, 24 or 32 bits), pixels as stored. Palettised surfaces are refused.
    bool SaveBMP(const char* fileName);
    void Release();
    void SetOffset(int x, int y);

    // Queries.
    int GetWidth() const { return m_Rect.Width(); }
    int GetHeight() const { return m_Rect.Height(); }
    cRect GetRect() const { return m_Rect; }
    bool GetSize(int& width, int& height) const;
    IDirectDrawSurface7* GetSurface() const { return m_pSurface; }
    int GetPitch() const { return m_Pitch; }
    int GetState() const { return m_State; }
    HRESULT GetSurfaceDesc(DDSURFACEDESC2& desc) const;
    bool GetPixelFormat(DDPIXELFORMAT& format) const;

    // Pixels and device contexts. A picture holds at most one lock at a time.
    void* Lock(const cRect* rect, DWORD flags);
    void Unlock();
    bool GetDC(HDC* dc);
    bool ReleaseDC(HDC dc);
    COLORREF GetPixel(int x, int y);
    void SetPixel(int x, int y, COLORREF colour);
    WORD ReadPixel16(int x, int y);
    void WritePixel16(int x, int y, WORD value);
    bool SetColorKey(DWORD flags, DWORD low, DWORD high);
    bool SetClipper(const cClipper* clipper);

    // Blits onto this picture; true when DirectDraw succeeded or clipping left nothing.
    bool Blt(const cRect* destRect, const cPicture& source, const cRect* sourceRect, DWORD flags, DDBLTFX* effects);
    bool BltFast(int x, int y, const cPicture& source, const cRect* sourceRect, DWORD flags);
    bool BltFastAtOffset(int x, int y, const cPicture& source, DWORD flags);
    bool BltAt(int x, int y, const cPicture& source, DWORD flags);
    // Fills with a raw pixel value; no rectangle fills the whole surface.
    bool ColorFill(const cRect* rect, DWORD colour);
    bool Flip(const cPicture& target, DWORD flags);

    // Software blend of 16-bit pixels: modes 0 to 12 look each channel up in the display
    // manager's blend table of that number, 14 to 16 copy the red, green or blue channel of
    // non-black source pixels; other modes change nothing. False when a picture cannot be
    // locked or is not 16 bits per pixel.
    bool BlendBlt(int x, int y, cPicture& source, const cRect* sourceRect, int mode);
    bool BlendBltAtOffset(int x, int y, cPicture& source, int mode);

private:
    static DDSURFACEDESC2 EmptySurfaceDesc();  // zeroed, with its size set
    void* LockSurface(const cRect& lockRect, DWORD flags, DDSURFACEDESC2& desc);
    static bool ClipSource(const cRect& area, cRect& source, int& x, int& y);
    static bool ClipFollowing(const cRect& area, cRect& dest, cRect& source);
    void TakeSurface(IDirectDrawSurface7* surface);
    void SetOwnedRectFromSurface();

    cRect m_LockRect;
    IDirectDrawSurface7* m_pSurface;
    int m_State;
    cRect m_Rect;
    int m_OffsetX;
    int m_OffsetY;
    int m_Pitch;
    HGDIOBJ m_hSavedObject;
};
