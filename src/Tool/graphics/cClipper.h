// A window's DirectDraw clipper. Each view holds one and binds it to the primary surface
// around its screen blits. The destructor does not release the clipper; Release does.
#pragma once

#include <ddraw.h>
#include <windows.h>

class cClipper {
public:
    cClipper() : m_pClipper(nullptr) {}
    virtual ~cClipper() {}

    // Creates a clipper on g_Display's DirectDraw object and binds it to the window. When
    // binding fails the clipper stays held.
    bool Create(HWND window);
    void Release();
    IDirectDrawClipper* GetClipper() const { return m_pClipper; }

private:
    IDirectDrawClipper* m_pClipper;
};
