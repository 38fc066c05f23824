// Fundamental types, handles and helper macros of the Windows API subset the editor uses.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// Fixed at 32 bits because unsigned long is 64 bits wide on some systems; the packing macros below
// rely on this width.
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef char CHAR;
typedef short SHORT;
typedef unsigned short USHORT;
typedef int INT;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
// Message parameters are as wide as a pointer, so they can carry an address as well as packed
// words.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef LONG HRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;

typedef void* HANDLE;
typedef void* HGDIOBJ;

// Each handle points to its own struct, which is never defined, so passing an HDC where an HWND is
// expected does not compile. Any of them converts to the void* HANDLE implicitly, but the way back
// needs a cast.
#define ZARN_DECLARE_HANDLE(name) \
    struct name##__;              \
    typedef struct name##__* name
ZARN_DECLARE_HANDLE(HWND);
ZARN_DECLARE_HANDLE(HINSTANCE);
ZARN_DECLARE_HANDLE(HMENU);
ZARN_DECLARE_HANDLE(HACCEL);
ZARN_DECLARE_HANDLE(HICON);
ZARN_DECLARE_HANDLE(HDC);
ZARN_DECLARE_HANDLE(HBITMAP);
ZARN_DECLARE_HANDLE(HBRUSH);
ZARN_DECLARE_HANDLE(HPEN);
ZARN_DECLARE_HANDLE(HFONT);
ZARN_DECLARE_HANDLE(HPALETTE);
ZARN_DECLARE_HANDLE(HRGN);
#undef ZARN_DECLARE_HANDLE
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct POINT {
    LONG x;
    LONG y;
};
typedef POINT* LPPOINT;

struct SIZE {
    LONG cx;
    LONG cy;
};

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef GUID IID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;

inline bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define E_INVALIDARG ((HRESULT)0x80070057L)
// Tests only the sign: S_FALSE (1) counts as success, and codes with the top bit set turn negative
// in the 32-bit HRESULT.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define LOWORD(l) ((WORD)(((DWORD)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD)(w)) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | (((WORD)((BYTE)(b))) << 8)))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | (((DWORD)((WORD)(b))) << 16)))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
// The DWORD cast keeps a set top bit from spreading into the upper half of a 64-bit LPARAM: words
// 0 and 0x8000 give 0x80000000.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Going through short restores the sign, so a low word of 0xFFFB gives -5; plain LOWORD would give
// 65531.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part is cut to 8 bits, so 256
// becomes 0.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((WORD)((BYTE)(g))) << 8) | (((DWORD)((BYTE)(b))) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define CLR_INVALID 0xFFFFFFFF

#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
// True for a number stored in the pointer itself, which must not be dereferenced; a null pointer
// passes too, as number 0.
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
