// The DirectDraw object: creation, cooperative levels, display modes and their pixel formats,
// reference counts.
#include "DirectDrawFixture.h"

namespace {

using Format = testing_display::Format;

TEST_F(DirectDrawTest, CreationChecksItsArguments) {
    // Starts as a non-null value, so the null check after the first call proves that the failing
    // call cleared it.
    void* object = reinterpret_cast<void*>(1);
    // A made-up device id; null, as used elsewhere, asks for the default display.
    GUID device{1, 2, 3, {}};
    EXPECT_EQ(DirectDrawCreateEx(&device, &object, IID_IDirectDraw7, nullptr), DDERR_INVALIDDIRECTDRAWGUID);
    EXPECT_EQ(object, nullptr);
    // IID_IDirectDraw7 is the interface to ask for here; even IUnknown is refused at creation,
    // though QueryInterface hands it out later.
    EXPECT_EQ(DirectDrawCreateEx(nullptr, &object, IID_IUnknown, nullptr), DDERR_INVALIDPARAMS);
    EXPECT_EQ(DirectDrawCreateEx(nullptr, nullptr, IID_IDirectDraw7, nullptr), DDERR_INVALIDPARAMS);
}

TEST_F(DirectDrawTest, CreationFailsWhileTheTestSaysDirectDrawIsMissing) {
    testing_display::FailDirectDrawCreation(true);
    void* object = nullptr;
    // Accepts any failure code, so the test does not depend on which one is returned. dd stays
    // null, and TearDown has nothing to release.
    EXPECT_TRUE(FAILED(DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr)));
    EXPECT_EQ(object, nullptr);
}

TEST_F(DirectDrawTest, CooperativeLevelCombinations) {
    Open();
    // Exclusive and full screen are valid just as a pair and with a window. The normal level takes
    // a window or null but cannot be combined with that pair, and flags of 0 choose no level.
    struct Case {
        HWND window;
        DWORD flags;
        HRESULT expected;
    } cases[] = {
        {nullptr, DDSCL_NORMAL, DD_OK},
        {FakeWindow(), DDSCL_NORMAL, DD_OK},
        {FakeWindow(), DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN, DD_OK},
        {nullptr, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN, DDERR_INVALIDPARAMS},
        {FakeWindow(), DDSCL_EXCLUSIVE, DDERR_INVALIDPARAMS},
        {FakeWindow(), DDSCL_FULLSCREEN, DDERR_INVALIDPARAMS},
        {FakeWindow(), DDSCL_NORMAL | DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN, DDERR_INVALIDPARAMS},
        {FakeWindow(), 0, DDERR_INVALIDPARAMS},
    };
    for (const Case& c : cases) EXPECT_EQ(dd->SetCooperativeLevel(c.window, c.flags), c.expected) << c.flags;
}

TEST_F(DirectDrawTest, SurfacesNeedACooperativeLevel) {
    // Sets up by hand because Open would also set the cooperative level, whose absence is tested
    // here. The object still goes into dd, so TearDown releases it.
    testing_display::UseSize(kScreenWidth, kScreenHeight);
    ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
    DDSURFACEDESC2 description = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    IDirectDrawSurface7* surface = nullptr;
    EXPECT_EQ(dd->CreateSurface(&description, &surface, nullptr), DDERR_NOCOOPERATIVELEVELSET);
}

TEST_F(DirectDrawTest, DisplayModeDescribesEachEmulatedFormat) {
    // The pitch is 320 pixels times the bits divided by 8: 640 bytes at 16 bits, 160 at 4. Indexed
    // formats have zero masks because their colours come from a palette.
    struct Case {
        Format format;
        DWORD bits, flags, red, green, blue;
        LONG pitch;
    } cases[] = {
        {Format::Rgb565, 16, DDPF_RGB, 0xF800, 0x07E0, 0x001F, 640},
        {Format::Rgb555, 16, DDPF_RGB, 0x7C00, 0x03E0, 0x001F, 640},
        {Format::Rgb32, 32, DDPF_RGB, 0xFF0000, 0x00FF00, 0x0000FF, 1280},
        {Format::Indexed8, 8, DDPF_RGB | DDPF_PALETTEINDEXED8, 0, 0, 0, 320},
        {Format::Indexed4, 4, DDPF_RGB | DDPF_PALETTEINDEXED4, 0, 0, 0, 160},
    };
    for (const Case& c : cases) {
        // Makes a new object on every pass, so the previous one must be gone by then.
        Open(c.format);
        DDSURFACEDESC2 mode{};
        mode.dwSize = sizeof(mode);
        ASSERT_EQ(dd->GetDisplayMode(&mode), DD_OK);
        EXPECT_EQ(mode.dwWidth, DWORD(kScreenWidth));
        EXPECT_EQ(mode.dwHeight, DWORD(kScreenHeight));
        EXPECT_EQ(mode.lPitch, c.pitch);
        const DDPIXELFORMAT& pf = mode.ddpfPixelFormat;
        EXPECT_EQ(pf.dwSize, sizeof(DDPIXELFORMAT));
        EXPECT_EQ(pf.dwRGBBitCount, c.bits);
        EXPECT_EQ(pf.dwFlags, c.flags);
        EXPECT_EQ(pf.dwRBitMask, c.red);
        EXPECT_EQ(pf.dwGBitMask, c.green);
        EXPECT_EQ(pf.dwBBitMask, c.blue);

        // An odd, small size with no format given, so whatever format it reports comes from the
        // display.
        IDirectDrawSurface7* surface = Offscreen(3, 2);
        DDPIXELFORMAT format{};
        format.dwSize = sizeof(format);
        ASSERT_EQ(surface->GetPixelFormat(&format), DD_OK);
        // Compares the structures byte for byte, fields not checked above included; format was
        // zeroed first so that no byte is left undefined.
        EXPECT_EQ(std::memcmp(&format, &pf, sizeof(format)), 0) << "surfaces take the display's format";
        surface->Release();
        // Reaches 0 because the surface, which holds a reference, was released just before.
        EXPECT_EQ(dd->Release(), 0u);
        // Keeps TearDown from releasing the last object a second time.
        dd = nullptr;
    }
}

TEST_F(DirectDrawTest, StructureSizesAreChecked) {
    Open();
    DDSURFACEDESC2 mode{};
    // Four bytes short, so the size does not match the structure and the call must refuse it. The
    // same is done for the fill below, while the pixel format is tried with 0.
    mode.dwSize = sizeof(mode) - 4;
    EXPECT_EQ(dd->GetDisplayMode(&mode), DDERR_INVALIDPARAMS);
    IDirectDrawSurface7* surface = Offscreen(2, 2);
    DDPIXELFORMAT format{};
    format.dwSize = 0;
    EXPECT_EQ(surface->GetPixelFormat(&format), DDERR_INVALIDPARAMS);
    DDBLTFX fill{};
    fill.dwSize = sizeof(fill) - 4;
    EXPECT_EQ(surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fill), DDERR_INVALIDPARAMS);
    surface->Release();
}

TEST_F(DirectDrawTest, SetDisplayModeChangesNewSurfacesAndRestoreGoesBack) {
    // Uses 555 rather than the default 565, so the red mask tells the two 16-bit layouts apart:
    // 0x7C00 against 0xF800.
    Open(Format::Rgb555);
    DDSURFACEDESC2 mode{};
    mode.dwSize = sizeof(mode);
    // Neither 24 bits nor a width of 0 is a mode the display offers.
    EXPECT_EQ(dd->SetDisplayMode(640, 480, 24, 0, 0), DDERR_INVALIDMODE);
    EXPECT_EQ(dd->SetDisplayMode(0, 480, 16, 0, 0), DDERR_INVALIDMODE);
    // Going to 8 bits first means that the 16-bit layout checked below cannot simply be left over
    // from the mode before it.
    ASSERT_EQ(dd->SetDisplayMode(640, 480, 8, 60, 0), DD_OK);
    ASSERT_EQ(dd->GetDisplayMode(&mode), DD_OK);
    EXPECT_EQ(mode.dwWidth, 640u);
    EXPECT_EQ(mode.dwRefreshRate, 60u);
    EXPECT_EQ(mode.ddpfPixelFormat.dwRGBBitCount, 8u);
    ASSERT_EQ(dd->SetDisplayMode(640, 480, 16, 0, 0), DD_OK);
    ASSERT_EQ(dd->GetDisplayMode(&mode), DD_OK);
    EXPECT_EQ(mode.ddpfPixelFormat.dwRBitMask, 0x7C00u) << "16 bits keeps the display's own layout";
    ASSERT_EQ(dd->RestoreDisplayMode(), DD_OK);
    ASSERT_EQ(dd->GetDisplayMode(&mode), DD_OK);
    EXPECT_EQ(mode.dwWidth, DWORD(kScreenWidth));
    // 0 is the rate reported when none was set.
    EXPECT_EQ(mode.dwRefreshRate, 0u);
}

TEST_F(DirectDrawTest, SurfacesKeepTheirDirectDrawObjectAlive) {
    Open();
    IDirectDrawSurface7* surface = Offscreen(4, 4);
    EXPECT_EQ(dd->AddRef(), 3u) << "one reference of ours, one of the surface, one new";
    EXPECT_EQ(dd->Release(), 2u);
    // The surface counts its own references, apart from those of the DirectDraw object.
    EXPECT_EQ(surface->AddRef(), 2u);
    EXPECT_EQ(surface->Release(), 1u);
    // The last release destroys the surface and gives back its reference, which leaves dd with
    // ours alone.
    EXPECT_EQ(surface->Release(), 0u);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(dd->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    // QueryInterface raised the count to 2, so 1 remains after this release. That shows both
    // pointers share one count, and TearDown drops the last reference.
    EXPECT_EQ(unknown->Release(), 1u);
}

}  // namespace
