/*
 * Checks cFile against real files in a temporary folder: which modes open, what each mode does to
 * the bytes, how seeking and counting behave, and which paths are refused. A test sets up its
 * files, drives a cFile, then looks at the results or at the file on disk. The state that matters
 * is the stream position, which reads and seeks share, so the order of calls within a test is part
 * of what it checks.
 */
#include "MapTestFiles.h"

#include "Tool/support/cFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Each byte is the digit of its own offset, so a byte read back tells where the stream stood.
const Bytes kTenBytes = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

// Reads at the current position and moves the stream on by one, which later relative seeks have to
// count in. If nothing is read the check fails but the test goes on with 0.
char NextByte(cFile& file) {
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1, 1), 1);
    return byte;
}

TEST(cFile, OpensOnlyTheFourModes) {
    TempFile existing("modes");
    existing.Write(kTenBytes);
    for (int mode : {0, 4, 5, 6, 8, -1}) {
        cFile file(existing.Path());
        EXPECT_FALSE(file.Open(mode)) << mode;
        // A seek that fails shows that the refused open left no stream behind.
        EXPECT_FALSE(file.Seek(0, 0)) << "no stream for mode " << mode;
    }
    // A refused mode must not have emptied the file on the way.
    EXPECT_EQ(existing.Read(), kTenBytes);

    TempFile missing("missing");
    // Modes 1 and 3 need a file that is already there, and failing must not create one.
    for (int mode : {1, 3}) {
        cFile file(missing.Path());
        EXPECT_FALSE(file.Open(mode)) << mode;
        EXPECT_FALSE(missing.Exists());
    }
}

TEST(cFile, ModesReadWriteCreateAndEmptyAsTheirStreams) {
    const struct {
        int mode;
        bool fileExists;
        bool canRead;
        Bytes after;  // the file once "ab" has been written at the start
    } cases[] = {
        {1, true, true, kTenBytes},
        {2, false, false, {'a', 'b'}},
        {2, true, false, {'a', 'b'}},
        {3, true, true, {'a', 'b', '2', '3', '4', '5', '6', '7', '8', '9'}},
        {7, false, true, {'a', 'b'}},
        {7, true, true, {'a', 'b'}},
    };
    for (const auto& c : cases) {
        TempFile target("mode" + std::to_string(c.mode));
        if (c.fileExists) target.Write(kTenBytes);
        cFile file(target.Path());
        ASSERT_TRUE(file.Open(c.mode)) << c.mode;
        // The result is not checked here because mode 1 cannot write; the bytes compared at the
        // end tell whether the write took place.
        file.Write("ab", 1, 2);
        char byte;
        // A C stream open for both reading and writing needs a seek or a flush between a write and
        // the read that follows.
        EXPECT_TRUE(file.Seek(0, 0));
        EXPECT_EQ(file.Read(&byte, 1, 1), c.canRead ? 1 : 0) << c.mode;
        // Closed before the comparison, so that bytes still buffered in the stream have reached
        // the file.
        file.Close();
        EXPECT_EQ(target.Read(), c.after) << c.mode << (c.fileExists ? " on an existing file" : "");
    }
}

TEST(cFile, SeekMovesFromStartCurrentAndEndAndRefusesOtherOrigins) {
    TempFile source("seek");
    source.Write(kTenBytes);
    cFile file(source.Path());
    ASSERT_TRUE(file.Open(1));
    EXPECT_TRUE(file.Seek(3, 0));
    EXPECT_EQ(NextByte(file), '3');
    // Reading '3' left the stream at 4, so two further on is 6.
    EXPECT_TRUE(file.Seek(2, 1));
    EXPECT_EQ(NextByte(file), '6');
    // Ten bytes and an offset of -2 from the end give position 8.
    EXPECT_TRUE(file.Seek(-2, 2));
    EXPECT_EQ(NextByte(file), '8');
    EXPECT_TRUE(file.Seek(1, 0));
    // A refused origin must leave the position at 1, which the read of '1' below confirms.
    for (int origin : {3, -1, 4}) EXPECT_FALSE(file.Seek(5, origin)) << origin;
    EXPECT_EQ(NextByte(file), '1');
    EXPECT_FALSE(file.Seek(-1, 0));
}

TEST(cFile, ClosedFileTransfersNothing) {
    TempFile target("closed");
    target.Write(kTenBytes);
    cFile file(target.Path());
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 1, 4), 0);
    EXPECT_EQ(file.Write(buffer, 1, 4), 0);
    EXPECT_FALSE(file.Seek(0, 0));
    // -1 tells a closed file from an open one at its end, which gives 0.
    EXPECT_EQ(file.GetRemainingLength(), -1);
    ASSERT_TRUE(file.Open(1));
    file.Close();
    // Closing twice has to be harmless.
    file.Close();
    EXPECT_EQ(file.Read(buffer, 1, 4), 0);
}

TEST(cFile, ReadCountsCompleteItemsAndRemainingLengthKeepsThePosition) {
    TempFile source("items");
    source.Write(kTenBytes);
    cFile file(source.Path());
    ASSERT_TRUE(file.Open(1));
    char buffer[12] = {};
    EXPECT_EQ(file.Read(buffer, 4, 1), 1);
    EXPECT_EQ(file.GetRemainingLength(), 6);
    EXPECT_EQ(file.Read(buffer, 4, 3), 1);  // six bytes left: one whole item
    // The whole item is "4567"; the cut-off item's bytes "89" still reach the buffer and are used
    // up, though the count leaves them out.
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(file.GetRemainingLength(), 0);
}

TEST(cFile, PathsLongerThan255CharactersAreNotKept) {
    // With an empty name the path is only the part put in front of each name. Padding the name by
    // what is left up to MaxPathLength gives a path of exactly 255 characters.
    const std::size_t prefixLength = std::strlen(TempFile("").Path());
    TempFile longest(std::string(cFile::MaxPathLength - prefixLength, 'p'));
    // One character over the limit. Cut to 255 it would be the path of longest, so that file
    // appearing would show that a shortened name had been opened.
    const std::string tooLong = std::string(longest.Path()) + "x";
    ASSERT_EQ(std::strlen(longest.Path()), 255u);

    cFile file;
    EXPECT_STREQ(file.GetPath(), "");
    file.SetPath(longest.Path());
    EXPECT_STREQ(file.GetPath(), longest.Path());
    // A path that is too long also clears the one set before, so a later open cannot reach the
    // earlier file.
    file.SetPath(tooLong.c_str());
    EXPECT_STREQ(file.GetPath(), "");
    EXPECT_FALSE(file.Open(2));
    EXPECT_FALSE(longest.Exists()) << "opened under the shortened name";

    cFile constructed(tooLong.c_str());
    EXPECT_STREQ(constructed.GetPath(), "");
    EXPECT_FALSE(constructed.Open(7));
    EXPECT_FALSE(longest.Exists());

    // The refusals leave the object usable: a path of exactly the limit still opens.
    file.SetPath(longest.Path());
    ASSERT_TRUE(file.Open(2));
    EXPECT_TRUE(longest.Exists());
}

// Opening to read never waits: what is not a regular file is refused at once with what it is,
// a named pipe too unless pipes are wanted. A FIFO with no writer would block a plain open.
TEST(cFile, OpenToReadRefusesWhatIsNotAFileWithoutWaiting) {
    TempFile regular("regular");
    regular.Write(kTenBytes);
    TempFile fifo("fifo");
    ASSERT_EQ(mkfifo(fifo.Path(), 0600), 0);
    const std::string folder = std::filesystem::path(regular.Path()).parent_path();
    const struct {
        std::string path;
        bool pipes;
        const char* reason;  // null: opens
    } cases[] = {
        {regular.Path(), false, nullptr},
        {folder, false, "a folder, not a file"},
        {"/dev/null", false, "a device, not a file"},
        {fifo.Path(), false, "a named pipe, not a file"},
        {folder + "/missing", false, "no such file"},
        {std::string(regular.Path()) + "/below", false, "a folder on its path is not a folder"},
        {"", false, "no file name was given"},
        {"/dev/zero", true, "a device, not a file"},
    };
    // The "/below" case puts a regular file where a folder should be. The /dev/zero case shows
    // that allowing pipes does not let devices in. A successful open must leave the reason empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        cFile file(c.path.c_str());
        std::string reason;
        EXPECT_EQ(file.OpenToRead(c.pipes, reason), c.reason == nullptr);
        EXPECT_EQ(reason, c.reason ? c.reason : "");
    }
    cFile file(regular.Path());
    std::string reason;
    ASSERT_TRUE(file.OpenToRead(false, reason));
    EXPECT_EQ(file.GetRemainingLength(), 10);
    EXPECT_EQ(NextByte(file), '0');
}

}  // namespace
