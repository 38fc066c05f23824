/*
 * Sets up the process a fuzz target runs in and gives it helpers to pass input bytes on and to
 * predict what they announce. The display needs the application object, so starting the display
 * starts that first. Each step that must succeed goes through Require, which aborts, so callers
 * get no error codes to check. The header readers work on raw bytes and test the length before
 * they read a field.
 */
#include "FuzzSupport.h"

#include <platform_testing.h>
#include <windows.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/BmpBuilder.h"
#include "support/PlainDisplay.h"
#include "support/TestFiles.h"

// Qt, fontconfig and GLib keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6\nleak:libglib\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace fuzz {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

std::uint32_t Read16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t Read32(const std::uint8_t* p) { return Read16(p) | Read16(p + 2) << 16; }

}  // namespace

void StartQt() {
    // Static, because the application object outlives this call and may keep referring to its
    // arguments.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the fuzzer ends the process with exit(), after the layer's own tables
    // are gone.
    static testing_window::TestApplication* application = nullptr;
    if (application) return;
    // Qt reads the platform name when the application is constructed, so it has to be set before
    // that.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string runtime = "/tmp/zarn-fuzz-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    application = new testing_window::TestApplication(argc, argv);
}

void StartDisplay() {
    StartQt();
    testing_display::UseSize(kScreenWidth, kScreenHeight);
    HWND window = test_support::CreatePlainWindow(320, 240);
    Require(window != nullptr, "a plain window for the display");
    const char* failed = test_support::StartDisplay(window, kScreenWidth, kScreenHeight);
    // On success the message is null, but Require returns before it would print it.
    Require(failed == nullptr, failed);
}

void EnterWorkFolder() {
    static const test_support::TempFolder folder;
    Require(!folder.Path().empty(), "a work folder");
    Require(chdir(folder.Path().c_str()) == 0, "entering the work folder");
}

MemoryFile::MemoryFile() : descriptor_(memfd_create("fuzz-input", 0)) {
    Require(descriptor_ >= 0, "a memory-backed file");
    // Opening this path gives a reader its own file offset, and it works only while the descriptor
    // stays open.
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

MemoryFile::~MemoryFile() { close(descriptor_); }

void MemoryFile::Write(const std::uint8_t* data, std::size_t size) {
    // Without this, a shorter input would keep the tail of the longer one before it.
    Require(ftruncate(descriptor_, 0) == 0, "emptying the memory file");
    std::size_t written = 0;
    while (written < size) {
        // A call may write less than asked, so the loop goes on from the count reached; an empty
        // input skips it.
        const ssize_t count = pwrite(descriptor_, data + written, size - written, static_cast<off_t>(written));
        Require(count > 0, "writing the memory file");
        written += static_cast<std::size_t>(count);
    }
}

std::vector<std::uint8_t> MemoryFile::Read() const {
    struct stat status;
    Require(fstat(descriptor_, &status) == 0, "the memory file's size");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pread(descriptor_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        // A count of 0 would mean the file shrank after fstat; stopping here avoids looping
        // forever.
        Require(count > 0, "reading the memory file");
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

void WriteBitmap(const std::string& path, int width, int height) {
    const auto colour = [](int x, int y) {
        // Bits 7 and 15 are set for every x and y, so no pixel is black: (3, 5) gives 0x468583.
        // The mask cuts off what large coordinates carry past 24 bits.
        return static_cast<std::uint32_t>((0x40 + (x ^ y)) << 16 | (0x80 | y) << 8 | (0x80 | x)) & 0xFFFFFF;
    };
    Require(test_support::WriteBytes(path, test_support::Bmp24(width, height, colour)), "writing a bitmap file");
}

bool AnnouncedBitmapSize(const std::uint8_t* data, std::size_t size, long long& width, long long& height) {
    constexpr std::size_t kFileHeader = 14;
    if (size < kFileHeader + 16) return false;
    const std::uint8_t* info = data + kFileHeader;
    // A 12-byte info header is the old core form, with unsigned 16-bit sides where the later forms
    // have signed 32-bit ones.
    if (Read32(info) == 12) {
        width = Read16(info + 4);
        height = Read16(info + 6);
        return true;
    }
    width = static_cast<std::int32_t>(Read32(info + 4));
    height = static_cast<std::int32_t>(Read32(info + 8));
    // A negative height marks rows stored top down. In long long even -2147483648 can be negated.
    if (height < 0) height = -height;
    return true;
}

int MapSide(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

bool HoldsMapCells(const std::uint8_t* data, std::size_t size) {
    if (size < kMapHeaderSize) return false;
    // The product is taken in 64 bits, as 65535 x 65535 does not fit in 32. Sides 2 and 3 need 6 x
    // 4 bytes after the header, 28 in all; extra bytes are accepted.
    const long long cells = static_cast<long long>(MapSide(data)) * MapSide(data + 2);
    return cells > 0 && static_cast<long long>(size - kMapHeaderSize) >= cells * 4;
}

void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzz
