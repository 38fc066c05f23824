/*
 * Holds a palette's colours in a fixed array of 256 entries and copies ranges in and out. A 4-bit
 * palette uses the first 16 and leaves the rest zero.
 */
#include "ddraw/Palette.h"

#include <algorithm>

namespace platform {

Palette::Palette(DWORD caps, const PALETTEENTRY* entries) : caps_(caps), count_((caps & DDPCAPS_4BIT) ? 16 : 256) {
    std::copy(entries, entries + count_, entries_.begin());
}

HRESULT Palette::QueryInterface(REFIID iid, void** object) { return Query(iid, IID_IDirectDrawPalette, object); }

HRESULT Palette::GetCaps(LPDWORD caps) {
    if (!caps) return DDERR_INVALIDPARAMS;
    *caps = caps_;
    return DD_OK;
}

HRESULT Palette::GetEntries(DWORD flags, DWORD base, DWORD count, LPPALETTEENTRY entries) {
    // Subtracting after the check on `base` avoids an overflow of base + count. With 256 entries,
    // base 250 and count 10 fail, as 10 > 6.
    if (flags != 0 || !entries || base > DWORD(count_) || count > DWORD(count_) - base) return DDERR_INVALIDPARAMS;
    std::copy(entries_.begin() + base, entries_.begin() + base + count, entries);
    return DD_OK;
}

HRESULT Palette::SetEntries(DWORD flags, DWORD start, DWORD count, LPPALETTEENTRY entries) {
    if (flags != 0 || !entries || start > DWORD(count_) || count > DWORD(count_) - start) return DDERR_INVALIDPARAMS;
    std::copy(entries, entries + count, entries_.begin() + start);
    return DD_OK;
}

}  // namespace platform
