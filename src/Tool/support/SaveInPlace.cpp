/*
 * Rewrites a file by way of a spool. The caller first writes the whole content to the descriptor
 * from OpenSpool; CopySpoolOver then measures it, reserves its size in the target, copies it and
 * flushes. The copy addresses both files by offset, so their current positions do not matter.
 */
#include "Tool/support/SaveInPlace.h"

#include "Tool/support/SaveSignals.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kCopyPiece = 1 << 20;

int CopyAll(int spool, int target, off_t size) {
    std::vector<char> piece(kCopyPiece);
    for (off_t at = 0; at < size;) {
        const ssize_t got = pread(spool, piece.data(), piece.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got < 0 ? errno : EIO;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = pwrite(target, piece.data() + done, static_cast<std::size_t>(got - done), at + done);
            if (put < 0 && errno == EINTR) continue;
            // A transfer of zero bytes becomes EIO, since retrying it could loop forever.
            if (put <= 0) return put < 0 ? errno : EIO;
            done += put;
        }
        at += got;
    }
    return 0;
}

}  // namespace

int OpenSpool() {
    const char* folder = std::getenv("TMPDIR");
    const int spool = open(folder && *folder ? folder : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    return spool >= 0 ? spool : memfd_create("zarn-save", MFD_CLOEXEC);
}

int CopySpoolOver(int spool, int target) {
    const off_t size = lseek(spool, 0, SEEK_END);
    if (size < 0) return errno;
    // posix_fallocate refuses a length of zero, and it returns its error instead of setting errno.
    if (size > 0) {
        if (const int error = posix_fallocate(target, 0, size)) return error;
    }
    const cEndSignalsHeld held;
    if (const int error = CopyAll(spool, target, size)) return error;
    // Reserving never shrinks a file: 4 new bytes over 10 old ones would leave 6 behind.
    if (ftruncate(target, size) != 0) return errno;
    return fsync(target) == 0 ? 0 : errno;
}
