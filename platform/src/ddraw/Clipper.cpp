/*
 * Stores the window a clipper is bound to and hands it back, refusing non-null handles that are
 * not existing windows.
 */
#include "ddraw/Clipper.h"

namespace platform {

HRESULT Clipper::QueryInterface(REFIID iid, void** object) { return Query(iid, IID_IDirectDrawClipper, object); }

HRESULT Clipper::GetHWnd(HWND* window) {
    if (!window) return DDERR_INVALIDPARAMS;
    *window = window_;
    return DD_OK;
}

HRESULT Clipper::SetHWnd(DWORD flags, HWND window) {
    if (flags != 0) return DDERR_INVALIDPARAMS;
    // Null passes this check and unbinds the clipper.
    if (window && !IsWindow(window)) return DDERR_INVALIDPARAMS;
    window_ = window;
    return DD_OK;
}

}  // namespace platform
