// A DirectDraw palette of 16 or 256 entries.
#pragma once

#include "ddraw/RefCounted.h"

#include <array>

namespace platform {

// {6C14DB84-A733-11CE-A521-0020AF0BE560}
inline const IID IID_IDirectDrawPalette = {0x6C14DB84, 0xA733, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};

class Palette : public RefCounted<IDirectDrawPalette> {
public:
    // `caps` holds DDPCAPS_4BIT or DDPCAPS_8BIT; `entries` has 16 or 256 records accordingly.
    Palette(DWORD caps, const PALETTEENTRY* entries);

    // 256 records; those past Count() are zero.
    const PALETTEENTRY* Entries() const { return entries_.data(); }
    int Count() const { return count_; }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT GetCaps(LPDWORD caps) override;
    HRESULT GetEntries(DWORD flags, DWORD base, DWORD count, LPPALETTEENTRY entries) override;
    HRESULT SetEntries(DWORD flags, DWORD start, DWORD count, LPPALETTEENTRY entries) override;

private:
    DWORD caps_;
    int count_;
    std::array<PALETTEENTRY, 256> entries_{};
};

}  // namespace platform
