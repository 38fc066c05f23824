// LoadImageA refuses what is not a regular file before it reads or allocates anything: a
// folder reports a length of 2^63 - 1 on some file systems, which once became the size of the
// read buffer.
#include <windows.h>

#include <gtest/gtest.h>

namespace hardening_test {
namespace {

TEST(LoadImageTest, FoldersAndDevicesLoadNothing) {
    for (const char* path : {"/", ".", "/tmp", "/dev/zero", "/dev/null"}) {
        SetLastError(0);
        EXPECT_EQ(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << path;
        EXPECT_NE(GetLastError(), 0u) << path;
    }
}

}  // namespace
}  // namespace hardening_test
