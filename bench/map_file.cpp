// Saving and loading a 1024 x 1024 map beside plain fwrite and fread of the same 4 MiB, so
// that the map's file form can be compared with the stream it runs on, and the editor's
// durable save beside the plain one.
#include "SafeSave.h"
#include "Tool/cFile.h"
#include "Tool/cTileMap.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Side = 1024;
constexpr std::size_t CellBytes = sizeof(cMapCell) * Side * Side;

void FillMap(cTileMap& map) {
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            map.SetCell(row, column, {static_cast<std::uint16_t>(row + column), static_cast<std::uint16_t>(row)});
        }
    }
}

bool SaveMap(const cTileMap& map, const std::string& path) {
    cFile file(path.c_str());
    return file.Open(2) && map.Save(file);
}

void BM_MapSave(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("save.map");
    for (auto _ : state) {
        if (!SaveMap(map, path)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

// The editor's save: the same map through the unnamed file, the flush to disk, the rename
// and the folder's flush.
void BM_MapSaveSafely(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("safe.map");
    for (auto _ : state) {
        std::string reason;
        if (!SaveSafely(path.c_str(), map, reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_MapLoad(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("load.map");
    if (!SaveMap(map, path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        cFile file(path.c_str());
        map.Free();
        if (!file.Open(1) || !map.Load(file)) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(map.CellAt(Side - 1, Side - 1)->tileIndex);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_PlainWrite(benchmark::State& state) {
    const std::vector<unsigned char> buffer(CellBytes, 0x5A);
    const std::string path = test_support::TempPath("plain_write.bin");
    for (auto _ : state) {
        std::FILE* stream = std::fopen(path.c_str(), "wb");
        if (!stream || std::fwrite(buffer.data(), 1, buffer.size(), stream) != buffer.size()) {
            state.SkipWithError("fwrite failed");
        }
        if (stream) std::fclose(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_PlainRead(benchmark::State& state) {
    std::vector<unsigned char> buffer(CellBytes, 0x5A);
    const std::string path = test_support::TempPath("plain_read.bin");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size()) {
        state.SkipWithError("fwrite failed");
    }
    if (out) std::fclose(out);
    for (auto _ : state) {
        std::FILE* stream = std::fopen(path.c_str(), "rb");
        if (!stream || std::fread(buffer.data(), 1, buffer.size(), stream) != buffer.size()) {
            state.SkipWithError("fread failed");
        }
        if (stream) std::fclose(stream);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSaveSafely)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
