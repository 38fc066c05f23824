/*
 * Checks the map file format and how loading and saving fail. A file is a four-byte header, width
 * then height as 16-bit little-endian numbers, followed by four bytes a cell in row-major order.
 * Maps are saved to temporary files and compared byte by byte, or bytes made by hand are loaded
 * from a file or through a pipe. CellMemoryWatch records the cell allocations, so the tests can
 * tell that a header's claim alone does not decide how much memory is taken.
 */
#include "CellMemoryWatch.h"
#include "MapTestFiles.h"

#include "Tool/support/cFile.h"
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

// Mode 2 creates or empties the target, so no old bytes remain behind the map. The cFile goes out
// of scope here, before the caller reads the target back.
bool SaveTo(const TempFile& target, const cTileMap& map) {
    cFile file(target.Path());
    return file.Open(2) && map.Save(file);
}

// As the map view loads: the cells are released first, then the file is read.
bool LoadFrom(const TempFile& source, cTileMap& map) {
    cFile file(source.Path());
    // The cells are released only once the file is open, so a file that cannot be opened costs the
    // map nothing.
    if (!file.Open(1)) return false;
    map.Free();
    return map.Load(file);
}

TEST(cTileMapFile, NewTenByTenMapIs404Bytes) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(10, 10));
    TempFile target("new.map");
    ASSERT_TRUE(SaveTo(target, map));
    // 4 header bytes and 10 * 10 cells of 4 bytes. The sides sit at offsets 0 and 2, low byte
    // first.
    Bytes expected(404, 0);
    expected[0] = 0x0A;
    expected[2] = 0x0A;
    EXPECT_EQ(target.Read(), expected);
}

TEST(cTileMapFile, CellsAreLittleEndianRecordsInRowMajorOrder) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(3, 2));
    // Cell (1, 2) is number 1 * 3 + 2 = 5 and starts at byte 4 + 4 * 5 = 24. Cell (0, 1) below
    // starts at byte 8.
    map.SetTile(1, 2, 7);
    map.SetCell(0, 1, {0x1234, 0xABCD});
    TempFile target("layout.map");
    ASSERT_TRUE(SaveTo(target, map));
    const Bytes bytes = target.Read();
    ASSERT_EQ(bytes.size(), 4u + 4 * 6);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{3, 0, 2, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), (Bytes{0x34, 0x12, 0xCD, 0xAB}));
    EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.end()), (Bytes{7, 0, 0, 0}));
}

TEST(cTileMapFile, RoundTripKeepsSizeAndWholeCells) {
    cTileMap saved;
    ASSERT_TRUE(saved.CreateMap(1024, 3));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 1024; ++column) {
            // The largest index is 1023 * 37 + 2 = 37853, so it fits 16 bits. The extras run from
            // 0xFFFF down to 0xFC00, which shows that high bits survive.
            saved.SetCell(row, column, {static_cast<std::uint16_t>(column * 37 + row),
                                        static_cast<std::uint16_t>(0xFFFF - column)});
        }
    }
    TempFile target("round.map");
    ASSERT_TRUE(SaveTo(target, saved));

    cTileMap loaded;
    // The loaded map starts with another size, which the file's size has to replace.
    ASSERT_TRUE(loaded.CreateMap(10, 10));
    ASSERT_TRUE(LoadFrom(target, loaded));
    ASSERT_EQ(loaded.GetWidth(), 1024);
    ASSERT_EQ(loaded.GetHeight(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 1024; ++column) {
            ASSERT_EQ(*loaded.CellAt(row, column), *saved.CellAt(row, column)) << row << ", " << column;
        }
    }
}

TEST(cTileMapFile, SidesBeyondTheResizeLimitLoad) {
    Bytes bytes = MapFileBytes(65535, 2, 4 * 65535 * 2);
    // The cell is number 131069, so it starts at byte 524280 and fills the last four bytes of the
    // file. Offset 3 within it is the high byte of extra, hence 0x8000.
    bytes[4 + 4 * (65535 + 65534)] = 9;  // row 1, last column
    bytes[4 + 4 * (65535 + 65534) + 3] = 0x80;
    TempFile source("wide.map");
    source.Write(bytes);
    cTileMap map;
    ASSERT_TRUE(LoadFrom(source, map));
    EXPECT_EQ(map.GetWidth(), 65535);
    EXPECT_EQ(map.GetHeight(), 2);
    EXPECT_EQ(*map.CellAt(1, 65534), (cMapCell{9, 0x8000}));
    // Loading accepts sides up to 65535, but Resize keeps its limit of 1024 even when the size
    // would not change.
    EXPECT_FALSE(map.Resize(65535, 2));
}

TEST(cTileMapFile, BytesAfterTheLastCellAreIgnored) {
    Bytes bytes = MapFileBytes(2, 1, 8);
    bytes[4] = 5;
    bytes.insert(bytes.end(), {1, 2, 3});
    TempFile source("trailing.map");
    source.Write(bytes);
    cTileMap map;
    ASSERT_TRUE(LoadFrom(source, map));
    EXPECT_EQ(map.GetWidth(), 2);
    EXPECT_EQ(*map.CellAt(0, 0), (cMapCell{5, 0}));
}

TEST(cTileMapFile, ShortAndZeroSidedFilesFail) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"three bytes", {10, 0, 10}},
        {"width 0", MapFileBytes(0, 10, 0)},
        {"height 0", MapFileBytes(10, 0, 0)},
        {"99 of 100 records", MapFileBytes(10, 10, 4 * 99)},
        {"a cell cut short", MapFileBytes(10, 10, 4 * 100 - 1)},
    };
    // The zero-sided headers need no cell bytes at all, so comparing lengths cannot catch them;
    // the sides themselves have to be checked. The last two cases hold 396 and 399 of the 400
    // bytes needed.
    for (const auto& c : cases) {
        TempFile source("short.map");
        source.Write(c.bytes);
        cTileMap map;
        ASSERT_TRUE(map.CreateMap(10, 10));
        EXPECT_FALSE(LoadFrom(source, map)) << c.name;
    }
}

TEST(cTileMapFile, HugeHeaderOnATinyFileFailsWithoutAllocatingTheCells) {
    TempFile source("huge.map");
    source.Write(MapFileBytes(65535, 65535, 8));
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(10, 10));
    CellMemoryWatch watch;
    EXPECT_FALSE(LoadFrom(source, map));
    // The header asks for about 17 GB of cells, and the load must fail without a single request
    // reaching 1 MiB.
    EXPECT_LT(watch.LargestRequest(), std::size_t{1} << 20);
}

// The bytes arrive through a pipe, written by a thread of their own, so the reading never knows
// the length in advance.
bool LoadThroughPipe(const Bytes& bytes, cTileMap& map, std::string& reason) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    // A pipe holds only a limited amount, so writing a large map blocks until someone reads. On a
    // single thread that would wait for ever.
    std::thread writer([&] {
        // A write may take fewer bytes than offered, so the loop goes on from what was accepted.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t wrote = write(ends[1], bytes.data() + done, bytes.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        // Closing the write end is what lets the reader see the end of the data; a short map would
        // otherwise leave it waiting.
        close(ends[1]);
    });
    // On Linux this path opens the pipe's read end again, so cFile can be given a pipe by name.
    cFile file(("/proc/self/fd/" + std::to_string(ends[0])).c_str());
    const bool loaded = file.Open(1) && map.Load(file, reason);
    file.Close();
    writer.join();
    // Kept open until the writer has finished, so the pipe has a reader throughout and a late
    // write raises no SIGPIPE.
    close(ends[0]);
    return loaded;
}

// 300 x 300 cells are more than the first block a pipe's cells get, so the block grows.
TEST(cTileMapFile, MapsLoadThroughPipes) {
    Bytes bytes = MapFileBytes(300, 300, 4 * 300 * 300);
    // Starts after the header to leave the sides alone. Multiplying by 7 gives neighbouring bytes
    // different values, so shifted data shows up.
    for (std::size_t at = 4; at < bytes.size(); ++at) bytes[at] = static_cast<std::uint8_t>(at * 7);
    cTileMap map;
    std::string reason;
    ASSERT_TRUE(LoadThroughPipe(bytes, map, reason)) << reason;
    ASSERT_EQ(map.GetWidth(), 300);
    ASSERT_EQ(map.GetHeight(), 300);
    // The cells are compared in one go, which relies on their lying in memory just as in the file.
    EXPECT_EQ(std::memcmp(map.CellAt(0, 0), bytes.data() + 4, 4 * 300 * 300), 0);
}

TEST(cTileMapFile, AShortPipeFailsWithWhatItHeldAndCostsOnlyWhatArrived) {
    const struct {
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {MapFileBytes(65535, 65535, 8), "the file holds 8 of the 17179344900 cell bytes a 65535 x 65535 map needs"},
        {MapFileBytes(10, 10, 399), "the file holds 399 of the 400 cell bytes a 10 x 10 map needs"},
        {{10, 0}, "the file holds 2 bytes, fewer than the 4 of a map's header"},
    };
    for (const auto& c : cases) {
        cTileMap map;
        // LoadThroughPipe does not free the map first as LoadFrom does, so these cells must
        // survive the failed load.
        ASSERT_TRUE(map.CreateMap(3, 2));
        map.SetTile(1, 2, 7);
        CellMemoryWatch watch;
        std::string reason;
        EXPECT_FALSE(LoadThroughPipe(c.bytes, map, reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_LT(watch.LargestRequest(), std::size_t{1} << 20);
        EXPECT_EQ(map.GetWidth(), 3) << "a failed load keeps the map";
        EXPECT_EQ(map.CellAt(1, 2)->tileIndex, 7);
    }
}

TEST(cTileMapFile, SaveFailsWhenTheMapCannotBeWrittenWhole) {
    TempFile target("refused.map");
    target.Write({1, 2, 3});
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(2, 2));
    {
        cFile readOnly(target.Path());
        ASSERT_TRUE(readOnly.Open(1));
        EXPECT_FALSE(map.Save(readOnly));
    }
    cFile closed(target.Path());
    EXPECT_FALSE(map.Save(closed));
    // Neither the read-only stream nor the file that was not opened may have changed the bytes.
    EXPECT_EQ(target.Read(), (Bytes{1, 2, 3}));
}

TEST(cTileMapFile, SaveRefusesMapsTheHeaderCannotDescribe) {
    cTileMap tooWide;
    ASSERT_TRUE(tooWide.CreateMap(65536, 1));
    cTileMap freed;
    ASSERT_TRUE(freed.CreateMap(4, 4));
    freed.Free();
    cTileMap empty;
    ASSERT_FALSE(empty.CreateMap(-1, 1));
    // 65536 would be cut to 0 in a 16-bit header field; the freed map still has its 4 x 4 size but
    // no cells; the last one has neither.
    for (const cTileMap* map : {&tooWide, &freed, &empty}) {
        TempFile target("refused.map");
        cFile file(target.Path());
        ASSERT_TRUE(file.Open(2));
        EXPECT_FALSE(map->Save(file)) << map->GetWidth() << " x " << map->GetHeight();
        file.Close();
        // Mode 2 leaves an empty file, and it must stay so: a refused save does not write even the
        // header.
        EXPECT_TRUE(target.Read().empty());
    }
}

}  // namespace
