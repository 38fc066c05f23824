// The .map loader, through a real cFile opened on the input. A load succeeds exactly when the
// file holds a header with two non-zero sides and at least that many cells after it; a map
// that loads has exactly width x height cells, each as the file has it, and saves back to the
// file's bytes less anything after the last cell.
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "Tool/support/cFile.h"
#include "Tool/map/cTileMap.h"

namespace {

// Saves the map through a cFile opened for writing and reads back what reached the file.
std::vector<std::uint8_t> Saved(const cTileMap& map) {
    static fuzz::MemoryFile output;
    cFile file;
    file.SetPath(output.Path());
    fuzz::Require(file.Open(2), "the output opens for writing");
    fuzz::Require(map.Save(file), "a loaded map saves");
    file.Close();
    return output.Read();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    input.Write(data, size);

    cFile file;
    file.SetPath(input.Path());
    fuzz::Require(file.Open(1), "the input opens for reading");
    cTileMap map;
    fuzz::Require(map.CreateMap(10, 10), "a 10 x 10 map to load over");
    const bool loaded = map.Load(file);
    file.Close();

    fuzz::Require(loaded == fuzz::HoldsMapCells(data, size), "a map loads exactly when the file holds one");
    if (!loaded) return 0;
    fuzz::Require(map.GetWidth() == fuzz::MapSide(data) && map.GetHeight() == fuzz::MapSide(data + 2),
                  "a loaded map has the header's width and height");
    const std::size_t cellBytes = static_cast<std::size_t>(map.GetWidth()) * map.GetHeight() * sizeof(cMapCell);
    fuzz::Require(std::memcmp(map.CellAt(0, 0), data + fuzz::kMapHeaderSize, cellBytes) == 0,
                  "a loaded map holds the file's cells");
    const std::vector<std::uint8_t> saved = Saved(map);
    fuzz::Require(saved.size() == fuzz::kMapHeaderSize + cellBytes && std::memcmp(saved.data(), data, saved.size()) == 0,
                  "a loaded map saves back to the file's bytes");
    return 0;
}
