// The TMX reader that zarnmap import uses, on a file holding the input. A map it takes has
// sides the editor takes and exactly one tile id per cell (and one more per cell with a layer
// of extra values); a map it refuses has one line saying why. Whatever the input claims,
// memory follows what the input really holds.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TmxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    input.Write(data, size);
    TmxMap map;
    std::string problem;
    const bool read = ReadTmx(input.Path(), map, problem);
    fuzz::Require(read == problem.empty(), "a refused map, and only a refused one, says why");
    fuzz::Require(problem.find('\n') == std::string::npos, "the reason is one line");
    if (!read) return 0;
    fuzz::Require(map.width >= 1 && map.width <= 1024 && map.height >= 1 && map.height <= 1024,
                  "a map read has sides the editor takes");
    const std::size_t cells = static_cast<std::size_t>(map.width) * map.height;
    fuzz::Require(map.ids.size() == cells, "a map read has one tile id per cell");
    fuzz::Require(map.extraIds.empty() || map.extraIds.size() == cells,
                  "a map read has no extra values or one id for each cell's");
    return 0;
}
