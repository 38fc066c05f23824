// The recovery copy on disk: what it holds, that a running editor's copy is never offered, that
// an ended editor's is, and that removing the copy or a clean end leaves nothing.
#include "app/RecoveryFile.h"
#include "app/RecoveryFolder.h"
#include "Tool/map/cTileMap.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test starts from a 5 by 3 map with one tile set and without the recovery folder, so the
// files it counts are its own.
class RecoveryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map_.CreateMap(5, 3));
        map_.SetTile(2, 4, 9);
        fs::remove_all(RecoveryFolder());
    }

    // Sorted, because a folder is listed in no fixed order. With the error code, a folder that
    // does not exist gives an empty list instead of an exception.
    static std::vector<std::string> Files() {
        std::vector<std::string> names;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(RecoveryFolder(), error))
            names.push_back(entry.path().extension());
        std::sort(names.begin(), names.end());
        return names;
    }

    cTileMap map_;
};

TEST_F(RecoveryFileTest, CopyOfARunningEditorIsNotOfferedAndGoesWhenItEndsCleanly) {
    {
        cRecoveryFile recovery;
        recovery.Write(map_, "/maps/first.map", "/tiles/sample.td");
        recovery.Wait();
        EXPECT_EQ(Files(), (std::vector<std::string>{".info", ".lock", ".map"}));
        EXPECT_TRUE(FindEndedRecoveryCopies().empty());
        recovery.Remove();
        recovery.Wait();
        EXPECT_EQ(Files(), std::vector<std::string>{".lock"});
        // No Wait follows: the scope ends right after this request, and the folder must still end
        // up empty.
        recovery.Write(map_, "", "");
    }
    EXPECT_TRUE(Files().empty());
}

// The editor ends without its destructors, as a killed one does.
TEST_F(RecoveryFileTest, CopyOfAnEndedEditorIsOfferedWithItsFileTilesAndTime) {
    const std::time_t before = std::time(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        auto* recovery = new cRecoveryFile;
        recovery->Write(map_, "/maps/first.map", "/tiles/sample.td");
        recovery->Wait();
        // _exit also skips the exit handlers and stream buffers copied from the test process,
        // which would otherwise run and be flushed twice.
        _exit(0);
    }
    // The child must be gone before the search, as only an ended editor's copy is offered.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::vector<sRecoveryCopy> copies = FindEndedRecoveryCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].mapPath, "/maps/first.map");
    EXPECT_EQ(copies[0].tilesPath, "/tiles/sample.td");
    EXPECT_GE(copies[0].time, before);
    EXPECT_LE(copies[0].time, std::time(nullptr));
    test_support::Bytes bytes = test_support::ReadBytes(copies[0].cells);
    ASSERT_EQ(bytes.size(), 4u + 15u * 4u);
    // A cell takes 4 bytes after a 4-byte start, low byte first: the tile set with (2, 4) is cell
    // 2 * 5 + 4 = 14, so its 9 is at byte 60 of 64.
    EXPECT_EQ(bytes[4 + (2 * 5 + 4) * 4], 9);
    DeleteRecoveryCopy(RecoveryFolder(), copies[0].tag);
    EXPECT_TRUE(Files().empty());
}

TEST(RecoveryInfo, ReadsBackWhatItWritesAndRefusesOtherText) {
    const sRecoveryCopy copy{"", "", "/maps/a b.map", "", 1766000000};
    sRecoveryCopy back;
    ASSERT_TRUE(ReadRecoveryInfo(RecoveryInfoText(copy), back));
    EXPECT_EQ(back.mapPath, copy.mapPath);
    EXPECT_EQ(back.tilesPath, "");
    EXPECT_EQ(back.time, copy.time);
    ASSERT_TRUE(ReadRecoveryInfo(RecoveryInfoText({"", "", "/maps/two\nlines.map", "/t.td", 5}), back));
    EXPECT_EQ(back.mapPath, "") << "a path that cannot stand on one line is not kept";
    // A missing time and a time that is not a number are both refused.
    for (const char* text : {"", "map=/a.map\ntiles=\n", "map=\ntiles=\ntime=soon\n"}) EXPECT_FALSE(ReadRecoveryInfo(text, back)) << text;
}

}  // namespace
