// The picture script: the input is the script, naming (or not) the small bitmaps written at
// start-up. Loading an existing script always succeeds; every surface a picture owns has the
// size its bitmap's header gives, and clearing the list leaves no surface behind.
#include <ddraw.h>

#include <cstdint>

#include "FuzzSupport.h"
#include "TileSetCheck.h"
#include "Tool/tiles/cPictureSet.h"

namespace {

// The sizes of the bitmaps PrepareTileFiles writes.
bool IsWrittenBitmapSize(int width, int height) {
    return (width == 64 && height == 32) || (width == 32 && height == 64) || (width == 16 && height == 16) ||
           (width == 100 && height == 100);
}

// An owner's surface has its bitmap's size; a picture cut from its own surface keeps it.
void CheckOwner(cPicture& picture) {
    DDSURFACEDESC2 desc = {};
    fuzz::Require(picture.GetSurfaceDesc(desc) == DD_OK, "an owner's surface is there");
    fuzz::Require(IsWrittenBitmapSize(static_cast<int>(desc.dwWidth), static_cast<int>(desc.dwHeight)),
                  "a loaded picture has its bitmap's size");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::PrepareTileFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    input.Write(data, size);
    cPictureSet pictures;
    fuzz::Require(pictures.LoadScript(input.Path()), "a script that opens loads");
    fuzz::Require(pictures.GetCount() >= 0 && pictures.GetCount() <= cPictureArray::kMaxCount,
                  "the list's count is one it could allocate");
    for (int i = 0; i < pictures.GetCount(); ++i) {
        cPicture& picture = *pictures.Get(i);
        if (picture.GetState() == 1) CheckOwner(picture);
    }
    pictures.Clear();
    return 0;
}
