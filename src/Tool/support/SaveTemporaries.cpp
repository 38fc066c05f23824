/*
 * Makes up temporary names and clears away old files that carry them. One prefix, length and
 * alphabet serve both the generator and the name test, so they must change together: a name the
 * test does not know would never be removed.
 */
#include "Tool/support/SaveTemporaries.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = ".zarn-";
constexpr std::size_t kPrefixLength = sizeof(kPrefix) - 1;
constexpr std::size_t kLetterCount = 8;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameTries = 100;
constexpr std::time_t kLeftoverAge = 60;

bool IsTemporaryName(const char* name) {
    if (std::strncmp(name, kPrefix, kPrefixLength) != 0) return false;
    const char* letters = name + kPrefixLength;
    if (std::strlen(letters) != kLetterCount) return false;
    return std::strspn(letters, kLetters) == kLetterCount;
}

bool IsLeftover(int folder, const char* name, std::time_t now) {
    struct stat status;
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // Exactly 60 seconds is still too young, and a modification time in the future gives a
    // negative age, so that file stays too.
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && now - status.st_mtime > kLeftoverAge;
}

}  // namespace

int WithFreeTemporaryName(const std::function<int(const std::string&)>& attempt, std::string& chosen) {
    std::random_device seed;
    std::minstd_rand random(seed());
    // The upper bound is inclusive: the array holds 36 characters and a terminator, so 37 - 2 = 35
    // picks the last one, '9'.
    std::uniform_int_distribution<int> letter(0, sizeof(kLetters) - 2);
    for (int i = 0; i < kNameTries; ++i) {
        chosen = kPrefix;
        for (std::size_t j = 0; j < kLetterCount; ++j) chosen += kLetters[letter(random)];
        const int error = attempt(chosen);
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

void RemoveLeftoverTemporaries(int folder) {
    // The listing needs a descriptor of its own because closedir closes it, while the caller goes
    // on using the folder's.
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = fdopendir(listing);
    if (!entries) {
        close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        if (IsTemporaryName(entry->d_name) && IsLeftover(folder, entry->d_name, now))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}
