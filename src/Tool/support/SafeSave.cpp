#include "Tool/support/SafeSave.h"

#include "Tool/map/cSerializable.h"
#include "Tool/support/LoadReasons.h"
#include "Tool/support/SaveInPlace.h"
#include "Tool/support/SaveTemporaries.h"
#include "Tool/support/cFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int WriteMode = 2;  // "wb"
constexpr int MaxLinkHops = 40;
// Errors of the save's own checks: a content that stopped short without the system naming a
// cause, a target that is there but is no file to write, and one whose mode lets no one write.
constexpr int NotWritten = -1;
constexpr int NotRegular = -2;
constexpr int ReadOnly = -3;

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

bool CannotMakeUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

bool IsDirectTarget(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode); }

}  // namespace

cSafeSave::~cSafeSave() {
    if (!m_Temporary.empty()) unlinkat(m_Folder, m_Temporary.c_str(), 0);
    if (m_OwnsFile) close(m_File);
    if (m_Target >= 0) close(m_Target);
    if (m_Folder >= 0) close(m_Folder);
    m_EndSignalsHeld.reset();
}

bool cSafeSave::Begin(const char* path) {
    const int error = Prepare(path);
    if (error) {
        m_Way = Way::None;
        m_Reason = ReasonFor(error);
    }
    return error == 0;
}

int cSafeSave::Prepare(std::string path) {
    if (path == "-") {
        m_Way = Way::Direct;
        m_File = STDOUT_FILENO;
        return 0;
    }
    if (path.empty()) return ENOENT;
    if (const int error = FollowLinks(path)) return error;
    m_Name = NameOf(path);
    if (m_Name.empty()) return EISDIR;
    m_Folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Folder < 0) return errno;
    m_Exists = fstatat(m_Folder, m_Name.c_str(), &m_Status, 0) == 0;
    if (m_Exists && S_ISDIR(m_Status.st_mode)) return EISDIR;
    if (m_Exists && IsDirectTarget(m_Status.st_mode)) return OpenDirect(m_Folder, m_Name);
    if (m_Exists && !S_ISREG(m_Status.st_mode)) return NotRegular;
    if (m_Exists && (m_Status.st_mode & 0222) == 0) return ReadOnly;
    RemoveLeftoverTemporaries(m_Folder);

    m_File = openat(m_Folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_File < 0) {
        const int error = errno;
        if (CannotMakeUnnamedFiles(error)) return OpenNamed();
        if (m_Exists && (error == EACCES || error == EPERM)) return OpenInPlace();
        return error;
    }
    m_OwnsFile = true;
    m_Way = Way::Unnamed;
    return KeepOwnerAndMode(m_File);
}

// A pipe is opened only when it has a reader, so that the save never waits for one.
int cSafeSave::OpenDirect(int folder, const std::string& name) {
    const bool pipe = S_ISFIFO(m_Status.st_mode);
    m_File = openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    if (m_File < 0) return errno;
    m_OwnsFile = true;
    m_Way = Way::Direct;
    if (pipe && fcntl(m_File, F_SETFL, fcntl(m_File, F_GETFL) & ~O_NONBLOCK) != 0) return errno;
    return 0;
}

// Where unnamed files are not supported: a named temporary, removed on every failure, with
// the end signals held until it is renamed.
int cSafeSave::OpenNamed() {
    m_EndSignalsHeld.emplace();
    std::string temporary;
    const int created = WithFreeTemporaryName(
        [&](const std::string& candidate) {
            m_File = openat(m_Folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return m_File < 0 ? errno : 0;
        },
        temporary);
    if (created) return created;
    m_OwnsFile = true;
    m_Temporary = temporary;
    m_Way = Way::Named;
    return KeepOwnerAndMode(m_File);
}

int cSafeSave::OpenInPlace() {
    m_Target = openat(m_Folder, m_Name.c_str(), O_WRONLY | O_CLOEXEC);
    if (m_Target < 0) return errno;
    m_File = OpenSpool();
    if (m_File < 0) return errno;
    m_OwnsFile = true;
    m_Way = Way::InPlace;
    return 0;
}

// The owner first: changing it may clear the mode's set-id bits, which the mode then restores.
int cSafeSave::KeepOwnerAndMode(int file) const {
    if (!m_Exists) return 0;
    // A process that may not give the file away keeps it its own.
    if (fchown(file, m_Status.st_uid, m_Status.st_gid) != 0 && errno != EPERM) return errno;
    return fchmod(file, m_Status.st_mode & 07777) == 0 ? 0 : errno;
}

bool cSafeSave::Write(const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    while (size > 0 && !m_Error && m_Way != Way::None) {
        const ssize_t written = write(m_File, at, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            m_Error = written < 0 ? errno : NotWritten;
            break;
        }
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return !m_Error && m_Way != Way::None;
}

// The file object writes through a copy of the descriptor, which it closes when it is done.
bool cSafeSave::WriteContent(const cSerializable& content) {
    if (m_Error || m_Way == Way::None) return false;
    const int copy = dup(m_File);
    cFile file;
    if (copy < 0 || !file.Adopt(copy, WriteMode)) {
        m_Error = errno;
        if (copy >= 0) close(copy);
        return false;
    }
    errno = 0;
    const bool written = content.Save(file) && file.Flush();
    const int error = errno;
    file.Close();
    if (!written) m_Error = error ? error : NotWritten;
    return written;
}

void cSafeSave::Reserve(long long size) {
    // Where the file system cannot, the writes grow the file as usual.
    if (m_Way == Way::Unnamed || m_Way == Way::Named) fallocate(m_File, 0, 0, size);
}

SaveResult cSafeSave::Finish() {
    if (m_Way == Way::None) return SaveResult::Failed;
    if (!m_Error) m_Error = Complete();
    m_EndSignalsHeld.reset();
    if (m_Error) {
        m_Reason = ReasonFor(m_Error);
        return SaveResult::Failed;
    }
    if (!m_FolderError) return SaveResult::Saved;
    m_Reason = reasons::FolderNotFlushed(ReasonFor(m_FolderError));
    return SaveResult::SavedNotFlushed;
}

int cSafeSave::Complete() {
    switch (m_Way) {
    case Way::Direct: return 0;
    case Way::Unnamed: return CompleteUnnamed();
    case Way::Named: {
        if (fsync(m_File) != 0) return errno;
        const int error = ReplaceWith(m_Folder, m_Temporary, m_Name);
        m_Temporary.clear();
        if (!error) m_FolderError = FlushFolder(m_Folder);
        return error;
    }
    case Way::InPlace: return CopySpoolOver(m_File, m_Target);
    default: return NotWritten;
    }
}

// A new file takes its name at once; one that is there, or appeared meanwhile, is replaced by
// a rename from a temporary name, with the end signals held in between.
int cSafeSave::CompleteUnnamed() {
    if (fsync(m_File) != 0) return errno;
    if (!m_Exists) {
        const int linked = LinkAs(m_File, m_Folder, m_Name);
        if (linked != EEXIST) {
            if (!linked) m_FolderError = FlushFolder(m_Folder);
            return linked;
        }
    }
    const cEndSignalsHeld held;
    std::string temporary;
    const int linked = WithFreeTemporaryName(
        [&](const std::string& candidate) { return LinkAs(m_File, m_Folder, candidate); }, temporary);
    if (linked) return linked;
    if (const int error = ReplaceWith(m_Folder, temporary, m_Name)) return error;
    m_FolderError = FlushFolder(m_Folder);
    return 0;
}

std::string cSafeSave::ReasonFor(int error) const {
    switch (error) {
    case NotWritten: return reasons::WriteCutShort();
    case NotRegular: return reasons::NotARegularFile(m_Status.st_mode);
    case ReadOnly: return reasons::ReadOnlyFile();
    case ENXIO: return reasons::NoReaderOnPipe();
    default: return reasons::SystemReason(error);
    }
}

SaveResult SaveSafely(const char* path, const cSerializable& content, std::string& reason) {
    cSafeSave save;
    if (save.Begin(path)) save.WriteContent(content);
    const SaveResult result = save.Finish();
    if (result != SaveResult::Saved) reason = save.GetReason();
    return result;
}
