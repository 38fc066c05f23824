// Creating surfaces, their descriptions, locks, device contexts and colour keys.
#include "DirectDrawFixture.h"

namespace {

TEST_F(DirectDrawTest, PrimaryIsScreenSizedAndUnique) {
    Open();
    IDirectDrawSurface7* primary = Primary();
    DDSURFACEDESC2 description{};
    description.dwSize = sizeof(description);
    ASSERT_EQ(primary->GetSurfaceDesc(&description), DD_OK);
    EXPECT_EQ(description.dwWidth, DWORD(kScreenWidth));
    EXPECT_EQ(description.dwHeight, DWORD(kScreenHeight));
    EXPECT_TRUE(description.ddsCaps.dwCaps & DDSCAPS_PRIMARYSURFACE);
    // The description is valid in itself, so the refusal can come only from the primary that
    // already exists.
    DDSURFACEDESC2 second = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    IDirectDrawSurface7* other = nullptr;
    EXPECT_EQ(dd->CreateSurface(&second, &other, nullptr), DDERR_PRIMARYSURFACEALREADYEXISTS);
    // This must be the last reference, or the surface would survive and the next Primary call
    // would be refused too.
    primary->Release();
    IDirectDrawSurface7* again = Primary();
    ASSERT_NE(again, nullptr) << "a released primary can be made anew";
    again->Release();
}

TEST_F(DirectDrawTest, CreateSurfaceRefusesBadDescriptions) {
    Open();
    // The description is taken by value, so a case's original stays as it was built. A surface
    // created against expectation is released here, and the returned code then fails the
    // comparison.
    auto attempt = [&](DDSURFACEDESC2 description) {
        IDirectDrawSurface7* surface = nullptr;
        const HRESULT hr = dd->CreateSurface(&description, &surface, nullptr);
        if (surface) surface->Release();
        return hr;
    };
    // The missing size is the width and height: neither their flags nor their values are given,
    // and an offscreen surface cannot do without them.
    DDSURFACEDESC2 noSize = Description(DDSD_CAPS, DDSCAPS_OFFSCREENPLAIN);
    EXPECT_EQ(attempt(noSize), DDERR_INVALIDPARAMS);
    DDSURFACEDESC2 huge = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN);
    // At two bytes a pixel a row takes 6,000,000 bytes, which still fits in 32 bits, but the whole
    // surface takes 12,000,000,000,000, which does not. A size computed in 32 bits would wrap to a
    // smaller number.
    huge.dwWidth = 3000000;
    huge.dwHeight = 2000000;
    EXPECT_EQ(attempt(huge), DDERR_OUTOFMEMORY);
    DDSURFACEDESC2 bothMemories = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT,
                                              DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY);
    bothMemories.dwWidth = bothMemories.dwHeight = 4;
    EXPECT_EQ(attempt(bothMemories), DDERR_INVALIDCAPS);
    DDSURFACEDESC2 oddFormat = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT, 0);
    oddFormat.dwWidth = oddFormat.dwHeight = 4;
    oddFormat.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    oddFormat.ddpfPixelFormat.dwFlags = DDPF_RGB;
    // The description is complete apart from its pixel format, so the 24-bit depth is what gets
    // refused.
    oddFormat.ddpfPixelFormat.dwRGBBitCount = 24;
    EXPECT_EQ(attempt(oddFormat), DDERR_INVALIDPIXELFORMAT);
    // A primary takes its size from the display, so a description that also names one is refused.
    DDSURFACEDESC2 primaryWithSize = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_PRIMARYSURFACE);
    primaryWithSize.dwWidth = primaryWithSize.dwHeight = 4;
    EXPECT_EQ(attempt(primaryWithSize), DDERR_INVALIDPARAMS);
}

TEST_F(DirectDrawTest, OffscreenDescriptionReportsSizePitchAndCaps) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(3, 2);
    DDSURFACEDESC2 description{};
    description.dwSize = sizeof(description);
    ASSERT_EQ(surface->GetSurfaceDesc(&description), DD_OK);
    EXPECT_EQ(description.dwWidth, 3u);
    EXPECT_EQ(description.dwHeight, 2u);
    // Three pixels of two bytes make 6 bytes, rounded up to 8. Code that walks the rows must step
    // by the pitch and not by the width.
    EXPECT_EQ(description.lPitch, 8) << "rows are padded to four bytes";
    // The caps are compared as a whole, so an extra flag would fail here as well as a missing one.
    EXPECT_EQ(description.ddsCaps.dwCaps, DWORD(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY));
    EXPECT_EQ(description.ddpfPixelFormat.dwRGBBitCount, 16u);
    surface->Release();
}

TEST_F(DirectDrawTest, FlipChainOnlyInExclusiveFullScreenMode) {
    Open();
    DDSURFACEDESC2 chain = FlipChain(1);
    IDirectDrawSurface7* front = nullptr;
    // The cooperative level is the one thing wrong here: the same description succeeds further
    // down, once the mode is exclusive and full-screen.
    EXPECT_EQ(dd->CreateSurface(&chain, &front, nullptr), DDERR_NOEXCLUSIVEMODE);
    ASSERT_EQ(dd->SetCooperativeLevel(FakeWindow(), DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    DDSURFACEDESC2 noCount = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX);
    EXPECT_EQ(dd->CreateSurface(&noCount, &front, nullptr), DDERR_INVALIDPARAMS);
    // The copy keeps the chain's back buffer count, so the missing DDSCAPS_COMPLEX is the only
    // difference from the valid description.
    DDSURFACEDESC2 notComplex = chain;
    notComplex.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP;
    EXPECT_EQ(dd->CreateSurface(&notComplex, &front, nullptr), DDERR_INVALIDCAPS);
    // None of the refused attempts may leave a primary behind, or this call would fail with
    // DDERR_PRIMARYSURFACEALREADYEXISTS.
    ASSERT_EQ(dd->CreateSurface(&chain, &front, nullptr), DD_OK);
    IDirectDrawSurface7* back = BackBufferOf(front);
    DDSCAPS2 overlay{DDSCAPS_OVERLAY, 0, 0, {0}};
    IDirectDrawSurface7* none = nullptr;
    EXPECT_EQ(front->GetAttachedSurface(&overlay, &none), DDERR_NOTFOUND);

    // Different marks in the two buffers show that a flip swaps the pixels behind the interfaces:
    // `front` goes on being the front and now reads 0x2222.
    Write16(front, 0, 0, 0x1111);
    Write16(back, 0, 0, 0x2222);
    ASSERT_EQ(front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(Read16(front, 0, 0), 0x2222);
    EXPECT_EQ(Read16(back, 0, 0), 0x1111);
    EXPECT_EQ(back->Flip(nullptr, DDFLIP_WAIT), DDERR_NOTFLIPPABLE);
    // An override target has to be a member of the chain, which an unrelated surface is not.
    IDirectDrawSurface7* stranger = Offscreen(4, 4);
    EXPECT_EQ(front->Flip(stranger, DDFLIP_WAIT), DDERR_INVALIDPARAMS);
    stranger->Release();
    back->Release();
    front->Release();
}

TEST_F(DirectDrawTest, FlipWithTwoBackBuffersRotatesThem) {
    Open(testing_display::Format::Rgb565, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
    DDSURFACEDESC2 chain = FlipChain(2);
    IDirectDrawSurface7* front = nullptr;
    ASSERT_EQ(dd->CreateSurface(&chain, &front, nullptr), DD_OK);
    DDSURFACEDESC2 description{};
    description.dwSize = sizeof(description);
    ASSERT_EQ(front->GetSurfaceDesc(&description), DD_OK);
    EXPECT_EQ(description.dwBackBufferCount, 2u);
    IDirectDrawSurface7* back = BackBufferOf(front);
    Write16(front, 0, 0, 1);
    Write16(back, 0, 0, 2);
    ASSERT_EQ(front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(Read16(front, 0, 0), 2);
    // With the third buffer called C, the front shows 1, then 2 after one flip, C after two and 1
    // again after three. C is never written, so its content is not checked.
    ASSERT_EQ(front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    ASSERT_EQ(front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(Read16(front, 0, 0), 1) << "three buffers: three flips bring the first front back";
    // The chain ends when the front's count reaches 0. From here on `back` points to a surface
    // that is gone, so it must be neither used nor released.
    EXPECT_EQ(front->Release(), 0u) << "the back buffers go with the front, though one is still referenced";
}

TEST_F(DirectDrawTest, LockGivesTheRectanglesTopLeftAndThePitch) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(10, 6);
    Pattern16(surface, 10, 6);
    RECT area = {3, 2, 5, 4};
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof(locked);
    ASSERT_EQ(surface->Lock(&area, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    // The pitch is that of the whole surface, 10 pixels of 2 bytes, although the locked rectangle
    // is only 2 pixels wide.
    EXPECT_EQ(locked.lPitch, 20);
    const auto* pixels = static_cast<const std::uint16_t*>(locked.lpSurface);
    EXPECT_EQ(pixels[0], 2 * 256 + 3 + 1);
    // The pitch is halved to count 16-bit pixels, so index 10 + 1 is one row down and one to the
    // right: surface pixel (4, 3), which holds 3 * 256 + 4 + 1 = 773.
    EXPECT_EQ(pixels[locked.lPitch / 2 + 1], 3 * 256 + 4 + 1);
    EXPECT_EQ(surface->Unlock(nullptr), DD_OK);
    surface->Release();
}

TEST_F(DirectDrawTest, LockChecksRectanglesAndRefusesASecondLock) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(10, 6);
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof(locked);
    // In turn: left of the surface, one too wide, one too tall, empty, reversed, and wholly below
    // the last row. A rectangle with no width is refused and not treated as an empty lock.
    for (RECT bad : {RECT{-1, 0, 4, 4}, RECT{0, 0, 11, 6}, RECT{0, 0, 10, 7}, RECT{5, 0, 5, 6}, RECT{6, 0, 4, 6},
                     RECT{0, 7, 4, 9}})
        EXPECT_EQ(surface->Lock(&bad, &locked, DDLOCK_WAIT, nullptr), DDERR_INVALIDRECT)
            << bad.left << "," << bad.top << "," << bad.right << "," << bad.bottom;
    // A refused Lock must leave the surface unlocked.
    EXPECT_EQ(surface->Unlock(nullptr), DDERR_NOTLOCKED);
    RECT area = {0, 0, 4, 4};
    ASSERT_EQ(surface->Lock(&area, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    EXPECT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
    HDC dc = nullptr;
    EXPECT_EQ(surface->GetDC(&dc), DDERR_SURFACEBUSY);
    RECT other = {0, 0, 2, 2};
    // Unlock has to name the rectangle that was locked. The refusal leaves the lock in place,
    // which is why the next call still succeeds.
    EXPECT_EQ(surface->Unlock(&other), DDERR_INVALIDRECT);
    EXPECT_EQ(surface->Unlock(&area), DD_OK);
    surface->Release();
}

TEST_F(DirectDrawTest, DeviceContextHoldsTheSurfaceLikeALock) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    HDC second = nullptr;
    EXPECT_EQ(surface->GetDC(&second), DDERR_DCALREADYCREATED);
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof(locked);
    EXPECT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
    // A foreign handle is refused without giving up the real context, so releasing `dc` afterwards
    // still works.
    EXPECT_EQ(surface->ReleaseDC(reinterpret_cast<HDC>(0x10)), DDERR_INVALIDPARAMS);
    EXPECT_EQ(surface->ReleaseDC(dc), DD_OK);
    EXPECT_EQ(surface->ReleaseDC(dc), DDERR_NODC);
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(1, 2, 3)), CLR_INVALID) << "the released context is gone";
    surface->Release();
}

TEST_F(DirectDrawTest, ColourKeysAreStoredAndReported) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    DDCOLORKEY key{};
    EXPECT_EQ(surface->GetColorKey(DDCKEY_SRCBLT, &key), DDERR_NOCOLORKEY);
    DDCOLORKEY black{0, 0};
    ASSERT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, &black), DD_OK);
    ASSERT_EQ(surface->GetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceLowValue, 0u);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0u);
    DDCOLORKEY range{0x10, 0x20};
    // With DDCKEY_COLORSPACE both ends of the range are kept. The destination key is stored apart
    // from the source key set above.
    ASSERT_EQ(surface->SetColorKey(DDCKEY_DESTBLT | DDCKEY_COLORSPACE, &range), DD_OK);
    ASSERT_EQ(surface->GetColorKey(DDCKEY_DESTBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0x20u);
    // The same range without the flag collapses to its low value, so the high end reads back as
    // 0x10 instead of 0x20.
    ASSERT_EQ(surface->SetColorKey(DDCKEY_DESTBLT, &range), DD_OK);
    ASSERT_EQ(surface->GetColorKey(DDCKEY_DESTBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0x10u) << "without a colour space the key is one value";
    // With no flag there is no telling which key is meant, so the call is refused. A null key, by
    // contrast, removes the one that is named.
    EXPECT_EQ(surface->SetColorKey(0, &black), DDERR_INVALIDPARAMS);
    ASSERT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, nullptr), DD_OK);
    EXPECT_EQ(surface->GetColorKey(DDCKEY_SRCBLT, &key), DDERR_NOCOLORKEY);
    surface->Release();
}

TEST_F(DirectDrawTest, ClipperAndPaletteAttachWithReferences) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    IDirectDrawClipper* clipper = nullptr;
    EXPECT_EQ(dd->CreateClipper(1, &clipper, nullptr), DDERR_INVALIDPARAMS);
    ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    ASSERT_EQ(surface->SetClipper(clipper), DD_OK);
    // One reference comes from CreateClipper, one from SetClipper and one from this AddRef.
    // Detaching gives back the surface's, so the last Release below reaches 0.
    EXPECT_EQ(clipper->AddRef(), 3u);
    EXPECT_EQ(clipper->Release(), 2u);
    ASSERT_EQ(surface->SetClipper(nullptr), DD_OK);
    IDirectDrawClipper* attached = nullptr;
    EXPECT_EQ(surface->GetClipper(&attached), DDERR_NOCLIPPERATTACHED);
    EXPECT_EQ(clipper->Release(), 0u);

    PALETTEENTRY entries[256] = {};
    IDirectDrawPalette* palette = nullptr;
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT, entries, &palette, nullptr), DD_OK);
    EXPECT_EQ(surface->SetPalette(palette), DDERR_NOTPALETTIZED) << "a 16-bit surface has no palette";
    // A count of 0 shows that the refused SetPalette kept no reference.
    EXPECT_EQ(palette->Release(), 0u);
    surface->Release();
}

}  // namespace
