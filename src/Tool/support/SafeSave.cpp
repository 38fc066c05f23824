#include "Tool/support/SafeSave.h"

#include "Tool/support/cFile.h"
#include "Tool/map/cSerializable.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int WriteMode = 2;  // "wb"
constexpr int MaxLinkHops = 40;
constexpr int NameTries = 100;
// Errors of the save's own checks: a content that stopped short without the system naming a
// cause, and a target that is there but is no regular file (a pipe or a device stays as it is).
constexpr int NotWritten = -1;
constexpr int NotRegular = -2;

// An open descriptor, closed when it goes.
class cDescriptor {
public:
    explicit cDescriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~cDescriptor() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    cDescriptor(const cDescriptor&) = delete;
    cDescriptor& operator=(const cDescriptor&) = delete;

    int Get() const { return m_Descriptor; }
    bool IsOpen() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor;
};

// While it lives, a write over the file-size limit fails with EFBIG instead of ending the
// process with SIGXFSZ.
class cFileSizeSignalIgnored {
public:
    cFileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_Previous);
    }
    ~cFileSizeSignalIgnored() { sigaction(SIGXFSZ, &m_Previous, nullptr); }

private:
    struct sigaction m_Previous;
};

std::string Reason(int error) {
    if (error == NotWritten) return "not all of the map could be written";
    if (error == NotRegular) return "not a regular file";
    std::string text = std::strerror(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links until the path names no link; a relative link counts from its own
// folder. A link to nothing yet gives the path of the file to create.
int FollowLinks(std::string& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof(target) - 1);
        if (length < 0) return errno;
        const std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    return ELOOP;
}

// Calls `attempt` with short random names until one is not taken. The names are short so
// that a long target name or folder never makes them fail.
int WithFreeName(const std::function<int(const std::string&)>& attempt, std::string& chosen) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<int> letter(0, sizeof(kLetters) - 2);
    for (int i = 0; i < NameTries; ++i) {
        chosen = ".zarn-";
        for (int j = 0; j < 8; ++j) chosen += kLetters[letter(random)];
        const int error = attempt(chosen);
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

// Writes the whole content through a file object on a copy of the descriptor; the bytes have
// left the process when it returns 0.
int WriteContent(int descriptor, const cSerializable& content) {
    const int copy = dup(descriptor);
    if (copy < 0) return errno;
    cFile file;
    if (!file.Adopt(copy, WriteMode)) {
        const int error = errno;
        close(copy);
        return error;
    }
    errno = 0;
    const bool written = content.Save(file) && file.Flush();
    const int error = errno;
    file.Close();
    if (written) return 0;
    return error ? error : NotWritten;
}

// Gives a new file the kept permissions, the content, and flushes it to the disk.
int Fill(int descriptor, std::optional<mode_t> keptMode, const cSerializable& content) {
    if (keptMode && fchmod(descriptor, *keptMode) != 0) return errno;
    if (const int error = WriteContent(descriptor, content)) return error;
    return fsync(descriptor) == 0 ? 0 : errno;
}

// Gives an unnamed file a name in the folder.
int LinkAs(int descriptor, int folder, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    // Without /proc, a process with the privilege for it links the descriptor itself.
    return linkat(descriptor, "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Moves the complete temporary over the target in one step; a failed move removes it.
int ReplaceWith(int folder, const std::string& temporary, const std::string& name) {
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) return 0;
    const int error = errno;
    unlinkat(folder, temporary.c_str(), 0);
    return error;
}

// File systems that cannot flush a folder answer EINVAL; the rename is then as durable as
// they make it.
int FlushFolder(int folder) { return fsync(folder) == 0 || errno == EINVAL ? 0 : errno; }

// Where unnamed files are not supported: a named temporary, removed on every failure.
int SaveThroughNamedFile(int folder, const std::string& name, std::optional<mode_t> keptMode,
                         const cSerializable& content) {
    int descriptor = -1;
    std::string temporary;
    const int created = WithFreeName(
        [&](const std::string& candidate) {
            descriptor = openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return descriptor < 0 ? errno : 0;
        },
        temporary);
    if (created) return created;
    const cDescriptor file(descriptor);
    if (const int error = Fill(file.Get(), keptMode, content)) {
        unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    if (const int error = ReplaceWith(folder, temporary, name)) return error;
    return FlushFolder(folder);
}

// A writable file in a folder that is not: the file is rewritten where it is.
int OverwriteInPlace(int folder, const std::string& name, const cSerializable& content) {
    const cDescriptor file(openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.IsOpen()) return errno;
    if (const int error = WriteContent(file.Get(), content)) return error;
    const off_t end = lseek(file.Get(), 0, SEEK_CUR);
    if (end < 0 || ftruncate(file.Get(), end) != 0) return errno;
    return fsync(file.Get()) == 0 ? 0 : errno;
}

bool CannotMakeUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int Save(std::string path, const cSerializable& content) {
    if (path.empty()) return ENOENT;
    if (const int error = FollowLinks(path)) return error;
    const std::string name = NameOf(path);
    if (name.empty()) return EISDIR;
    const cDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return errno;
    struct stat status;
    const bool exists = fstatat(folder.Get(), name.c_str(), &status, 0) == 0;
    if (exists && S_ISDIR(status.st_mode)) return EISDIR;
    if (exists && !S_ISREG(status.st_mode)) return NotRegular;
    const std::optional<mode_t> keptMode = exists ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;

    const cDescriptor file(openat(folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        const int error = errno;
        if (CannotMakeUnnamedFiles(error)) return SaveThroughNamedFile(folder.Get(), name, keptMode, content);
        if (exists && (error == EACCES || error == EPERM)) return OverwriteInPlace(folder.Get(), name, content);
        return error;
    }
    if (const int error = Fill(file.Get(), keptMode, content)) return error;
    // A new file takes its name at once; one that appeared meanwhile is replaced as any other.
    if (!exists) {
        const int linked = LinkAs(file.Get(), folder.Get(), name);
        if (linked != EEXIST) return linked ? linked : FlushFolder(folder.Get());
    }
    std::string temporary;
    const int linked = WithFreeName(
        [&](const std::string& candidate) { return LinkAs(file.Get(), folder.Get(), candidate); }, temporary);
    if (linked) return linked;
    if (const int error = ReplaceWith(folder.Get(), temporary, name)) return error;
    return FlushFolder(folder.Get());
}

}  // namespace

bool SaveSafely(const char* path, const cSerializable& content, std::string& reason) {
    const cFileSizeSignalIgnored ignored;
    const int error = Save(path, content);
    if (error) reason = Reason(error);
    return error == 0;
}
