// The tile descriptor: the input is the .td, naming (or not) the small bitmaps written at
// start-up. A failed load leaves the previous tiles as they were; a load that succeeds gives
// 32 x 32 tiles that lie inside live surfaces.
#include <cstdint>

#include "FuzzSupport.h"
#include "TileSetCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::PrepareTileFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    static fuzz::BaseTileSet tileSet;
    input.Write(data, size);
    tileSet.LoadOver(input.Path());
    return 0;
}
