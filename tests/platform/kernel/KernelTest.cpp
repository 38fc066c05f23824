// Last error, system message texts and string length.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

namespace {

TEST(KernelTest, LastErrorBelongsToTheThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    // Starts at 1 so that the zero expected below can only have been written by the other thread,
    // whose last error is separate and starts out clear.
    DWORD seenByOtherThread = 1;
    // The join comes before the read, so the captured local is written and the thread is over when
    // it is compared.
    std::thread([&] { seenByOtherThread = GetLastError(); }).join();
    EXPECT_EQ(seenByOtherThread, 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST(KernelTest, FormatMessageGivesTheSystemTextOfKnownCodes) {
    char buffer[1024];
    // The length returned leaves out the terminator but counts the closing CR LF, 44 characters
    // here.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, buffer,
                                        sizeof(buffer), nullptr);
    EXPECT_EQ(std::string(buffer), "The system cannot find the file specified.\r\n");
    EXPECT_EQ(length, std::string(buffer).size());
    for (DWORD code : {ERROR_INVALID_WINDOW_HANDLE, ERROR_INVALID_DATA, ERROR_INVALID_PARAMETER, ERROR_SUCCESS})
        EXPECT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, buffer, sizeof(buffer), nullptr), 0u)
            << code;
}

TEST(KernelTest, FormatMessageFailsWithZeroForUnknownCodesAndSmallBuffers) {
    // The text for ERROR_FILE_NOT_FOUND needs 45 bytes with its terminator, so eight cannot hold
    // it.
    char buffer[8] = "keep";
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 0x12345678, 0, buffer, sizeof(buffer), nullptr), 0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MR_MID_NOT_FOUND));
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, buffer, sizeof(buffer),
                             nullptr),
              0u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_STREQ(buffer, "keep") << "a failed call leaves the buffer alone";
}

TEST(KernelTest, StringLength) {
    EXPECT_EQ(lstrlenA("Map"), 3);
    EXPECT_EQ(lstrlenA(""), 0);
    // A null pointer counts as empty text, where strlen would have undefined behaviour.
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA("\xB8\xCA"), 2) << "code page 949 text counts bytes";
}

}  // namespace
