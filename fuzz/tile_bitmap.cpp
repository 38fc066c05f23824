// A bitmap named by a fixed descriptor: the input is the one picture of the tile set. A load
// that succeeds gives a picture of the header's size, cut into as many tiles as that size
// holds; a failed one leaves the previous tiles as they were.
#include <ddraw.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TileSetCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::PrepareTileFiles();
    return 0;
}

namespace {

// The descriptor that names the input as its one picture.
fuzz::MemoryFile& DescriptorOf(const fuzz::MemoryFile& input) {
    static fuzz::MemoryFile descriptor;
    const std::string text = std::string("PictureCount = 1\nPicture[0] = ") + input.Path() + "\n";
    descriptor.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return descriptor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    static fuzz::MemoryFile& descriptor = DescriptorOf(input);
    static fuzz::BaseTileSet tileSet;
    input.Write(data, size);
    if (!tileSet.LoadOver(descriptor.Path())) return 0;
    long long width = 0;
    long long height = 0;
    fuzz::Require(fuzz::AnnouncedBitmapSize(data, size, width, height), "a loaded bitmap has a header");
    fuzz::Require(tileSet.Get().GetCount() == (width / 32) * (height / 32),
                  "the tiles are those of the header's size");
    if (tileSet.Get().GetCount() == 0) return 0;
    DDSURFACEDESC2 desc = {};
    fuzz::Require(tileSet.Get().GetTile(0)->GetSurfaceDesc(desc) == DD_OK, "the tiles' surface is there");
    fuzz::Require(desc.dwWidth == width && desc.dwHeight == height, "the picture has the header's size");
    return 0;
}
