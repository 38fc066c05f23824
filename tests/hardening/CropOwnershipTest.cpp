// Cutting a picture out of another picture leaves no surface without an owner: a picture that
// owned a surface of its own gives it up (the picture script can crop into a loaded picture),
// and one cut from the surface it owns keeps owning it. Runs inside the editor, whose display
// manager makes the surfaces.
#include "editor/EditorFixture.h"

#include "Tool/tiles/cPictureSet.h"

#include <ddraw.h>

#include <string>

namespace hardening_test {
namespace {

using namespace editor_test;

using CropOwnershipTest = EditorFixture;

// The references a surface has, seen by adding one and taking it away again.
ULONG References(IDirectDrawSurface7* surface) {
    surface->AddRef();
    return surface->Release();
}

TEST_F(CropOwnershipTest, CropIntoALoadedPictureGivesUpItsSurface) {
    script_.Then([] {
        cPictureSet pictures;
        ASSERT_TRUE(pictures.Create(2));
        ASSERT_TRUE(pictures.LoadPicture(0, "terrain.bmp"));
        ASSERT_TRUE(pictures.LoadPicture(1, "buildings.bmp"));
        IDirectDrawSurface7* replaced = pictures.Get(0)->GetSurface();
        replaced->AddRef();
        ASSERT_TRUE(pictures.CropPicture(0, 1, 0, 0, 32, 32));
        EXPECT_EQ(pictures.Get(0)->GetState(), 2);
        EXPECT_EQ(pictures.Get(0)->GetSurface(), pictures.Get(1)->GetSurface());
        EXPECT_EQ(replaced->Release(), 0u) << "the test's reference was the last";
        pictures.Clear();
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(CropOwnershipTest, CropFromItsOwnSurfaceKeepsOwningIt) {
    script_.Then([] {
        cPictureSet pictures;
        ASSERT_TRUE(pictures.Create(1));
        ASSERT_TRUE(pictures.LoadPicture(0, "terrain.bmp"));
        IDirectDrawSurface7* surface = pictures.Get(0)->GetSurface();
        ASSERT_TRUE(pictures.CropPicture(0, 0, 32, 0, 64, 32));
        EXPECT_EQ(pictures.Get(0)->GetState(), 1);
        EXPECT_EQ(pictures.Get(0)->GetWidth(), 32);
        EXPECT_EQ(References(surface), 1u);
        pictures.Clear();
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The script the fuzzer reduced this to; a surface left behind shows as a leak at exit.
TEST_F(CropOwnershipTest, ScriptCroppingIntoALoadedPictureLeavesNoSurfaceBehind) {
    const std::string script =
        "Create(3);\nLoadPicture(0, \"terrain.bmp\", 0, 0);\nLoadPicture(1, \"buildings.bmp\", 0, 0);\n"
        "CropPicture(0, 1, 0, 0, 32, 32, -16, -16);\nCropPicture(1, 1, 0, 0, 8, 8, 0, 0);\n";
    WriteBytes(Scratch("crop.txt"), {script.begin(), script.end()});
    script_.Then([] {
        cPictureSet pictures;
        ASSERT_TRUE(pictures.LoadScript("crop.txt"));
        EXPECT_EQ(pictures.Get(0)->GetState(), 2);
        EXPECT_EQ(pictures.Get(1)->GetState(), 1);
        pictures.Clear();
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace hardening_test
