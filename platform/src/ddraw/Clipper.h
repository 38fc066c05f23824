// A DirectDraw clipper bound to a window: blits through it land in the window's client area.
#pragma once

#include "ddraw/RefCounted.h"

namespace platform {

// {6C14DB85-A733-11CE-A521-0020AF0BE560}
inline const IID IID_IDirectDrawClipper = {0x6C14DB85, 0xA733, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};

class Clipper : public RefCounted<IDirectDrawClipper> {
public:
    HWND Window() const { return window_; }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT GetHWnd(HWND* window) override;
    HRESULT SetHWnd(DWORD flags, HWND window) override;

private:
    HWND window_ = nullptr;
};

}  // namespace platform
