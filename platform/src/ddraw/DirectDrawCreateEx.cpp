// DirectDrawCreateEx: the entry point to the emulated display's DirectDraw object.
#include "ddraw/DirectDraw.h"

HRESULT WINAPI DirectDrawCreateEx(GUID* guid, LPVOID* directDraw, REFIID iid, IUnknown* outer) {
    if (!directDraw) return DDERR_INVALIDPARAMS;
    *directDraw = nullptr;
    // The output is already null here, so each failure from here on leaves the caller a null
    // pointer.
    if (outer) return DDERR_INVALIDPARAMS;
    if (guid) return DDERR_INVALIDDIRECTDRAWGUID;
    if (!(iid == IID_IDirectDraw7)) return DDERR_INVALIDPARAMS;
    // Fails while a test has switched creation off with FailDirectDrawCreation.
    if (!platform::DirectDrawAvailable()) return DDERR_GENERIC;
    *directDraw = static_cast<IDirectDraw7*>(new platform::DirectDraw());
    return DD_OK;
}
