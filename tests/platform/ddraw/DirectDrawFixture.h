// A DirectDraw object of a small emulated display, and helpers to make and read surfaces.
#pragma once

#include <ddraw.h>
#include <gtest/gtest.h>
#include <platform_testing.h>

#include <cstdint>
#include <cstring>

// Sets up an emulated 320 x 240 display with a DirectDraw object for tests, and offers helpers
// that make surfaces and reach their pixels. Open chooses the display's format and size, creates
// the object in dd and sets its cooperative level; the surface makers need all of that done. The
// caller must release the surfaces it gets before TearDown, which expects dd to drop to zero
// references. The pixel helpers lock the surface themselves, so it must not be locked already, and
// they assume 2 bytes a pixel.
class DirectDrawTest : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;

    void TearDown() override {
        // Null when a test did not create the object, or released it and cleared the pointer
        // itself.
        if (dd) {
            EXPECT_EQ(dd->Release(), 0u) << "a surface or palette was left alive";
        }
        // Runs without an object too, since a test can change the display's settings and create
        // nothing.
        testing_display::Reset();
    }

    // Makes the DirectDraw object of a display in `format`, at the normal cooperative level.
    void Open(testing_display::Format format = testing_display::Format::Rgb565, DWORD level = DDSCL_NORMAL) {
        testing_display::UseFormat(format);
        testing_display::UseSize(kScreenWidth, kScreenHeight);
        ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
        // The normal level works without a window; other levels get the made-up handle, because
        // exclusive mode is refused without one.
        ASSERT_EQ(dd->SetCooperativeLevel(level == DDSCL_NORMAL ? nullptr : FakeWindow(), level), DD_OK);
    }

    // Serves where a non-null handle is enough. No window stands behind it.
    static HWND FakeWindow() { return reinterpret_cast<HWND>(0x1000); }

    // Sets dwSize, which the calls check, and zeroes the rest. A caller that names further fields
    // in flags has to fill them in.
    static DDSURFACEDESC2 Description(DWORD flags, DWORD caps) {
        DDSURFACEDESC2 description{};
        description.dwSize = sizeof(description);
        description.dwFlags = flags;
        description.ddsCaps.dwCaps = caps;
        return description;
    }

    static DDSURFACEDESC2 FlipChain(DWORD backBuffers) {
        // No width or height is given: the surfaces of a primary chain take the display's.
        DDSURFACEDESC2 chain = Description(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                                           DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX);
        chain.dwBackBufferCount = backBuffers;
        return chain;
    }

    static IDirectDrawSurface7* BackBufferOf(IDirectDrawSurface7* front) {
        DDSCAPS2 caps{DDSCAPS_BACKBUFFER, 0, 0, {0}};
        IDirectDrawSurface7* back = nullptr;
        // GetAttachedSurface adds a reference, so the caller releases the back buffer as well as
        // the front.
        EXPECT_EQ(front->GetAttachedSurface(&caps, &back), DD_OK);
        return back;
    }

    IDirectDrawSurface7* Offscreen(int width, int height) {
        // No pixel format is named, so the surface takes the display's: 16-bit after a plain Open.
        DDSURFACEDESC2 description = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT,
                                                 DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY);
        description.dwWidth = width;
        description.dwHeight = height;
        IDirectDrawSurface7* surface = nullptr;
        EXPECT_EQ(dd->CreateSurface(&description, &surface, nullptr), DD_OK);
        return surface;
    }

    IDirectDrawSurface7* Primary() {
        DDSURFACEDESC2 description = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
        IDirectDrawSurface7* surface = nullptr;
        EXPECT_EQ(dd->CreateSurface(&description, &surface, nullptr), DD_OK);
        return surface;
    }

    // Reads or writes one 16-bit pixel through a lock of the whole surface.
    static std::uint16_t Read16(IDirectDrawSurface7* surface, int x, int y) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        EXPECT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        std::uint16_t value;
        // lPitch is the length of a row in bytes and can be more than 2 * width, so rows are found
        // through it: with a pitch of 16, pixel (3, 2) is at byte 2 * 16 + 2 * 3 = 38.
        std::memcpy(&value, static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + 2 * x, 2);
        EXPECT_EQ(surface->Unlock(nullptr), DD_OK);
        return value;
    }

    static void Write16(IDirectDrawSurface7* surface, int x, int y, std::uint16_t value) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        ASSERT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + 2 * x, &value, 2);
        ASSERT_EQ(surface->Unlock(nullptr), DD_OK);
    }

    // Fills a 16-bit surface with a pattern that differs at every pixel: y * 256 + x + 1.
    static void Pattern16(IDirectDrawSurface7* surface, int width, int height) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = sizeof(locked);
        ASSERT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The values differ as long as the surface is at most 256 wide; at x = 256 row 0
                // would give 257, the same as x = 0 on row 1.
                const std::uint16_t value = static_cast<std::uint16_t>(y * 256 + x + 1);
                std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + 2 * x, &value, 2);
            }
        ASSERT_EQ(surface->Unlock(nullptr), DD_OK);
    }

    IDirectDraw7* dd = nullptr;
};
