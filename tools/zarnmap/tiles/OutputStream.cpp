#include "OutputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Report.h"

namespace {

// Writes of this size let the file system take the pixels in large pieces.
constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

OutputStream::~OutputStream() {
    if (m_OwnsFd) close(m_Fd);
}

bool OutputStream::Open(const std::string& path, std::string& problem) {
    m_Path = path;
    m_Buffer.reserve(kBufferSize);
    if (path == "-") {
        m_Fd = STDOUT_FILENO;
        return true;
    }
    m_Fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_Fd < 0) {
        problem = path + ": cannot be written: " + SystemError(errno);
        return false;
    }
    m_OwnsFd = true;
    struct stat status;
    m_RegularFile = fstat(m_Fd, &status) == 0 && S_ISREG(status.st_mode);
    return true;
}

void OutputStream::Reserve(long long size) {
    // Where the file system cannot, the writes grow the file as usual.
    if (m_RegularFile) fallocate(m_Fd, 0, 0, size);
}

void OutputStream::Write(const void* bytes, std::size_t size) {
    if (m_Error) return;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (m_Buffer.size() + size > kBufferSize && !Flush()) return;
    if (size >= kBufferSize) WriteAll(data, size);
    else m_Buffer.insert(m_Buffer.end(), data, data + size);
}

bool OutputStream::Flush() {
    const bool written = WriteAll(m_Buffer.data(), m_Buffer.size());
    m_Buffer.clear();
    return written;
}

bool OutputStream::WriteAll(const std::uint8_t* bytes, std::size_t size) {
    while (size > 0 && !m_Error) {
        const ssize_t written = write(m_Fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            m_Error = written < 0 ? errno : EIO;
            break;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return !m_Error;
}

bool OutputStream::Close(std::string& problem) {
    if (!m_Error && !m_Abandoned) Flush();
    if (m_OwnsFd) {
        if (close(m_Fd) != 0 && !m_Error) m_Error = errno;
        m_OwnsFd = false;
        if ((m_Error || m_Abandoned) && m_RegularFile) unlink(m_Path.c_str());
    }
    if (!m_Error) return true;
    problem = (m_Path == "-" ? std::string("standard output") : m_Path) + ": cannot be written: " + SystemError(m_Error);
    return false;
}

int WritePicture(const std::string& path, const std::function<bool(OutputStream& out, std::string& problem)>& draw) {
    OutputStream out;
    std::string problem;
    if (!out.Open(path, problem)) return Fail(problem);
    const bool drawn = draw(out, problem);
    if (!drawn) out.Abandon();
    std::string writeProblem;
    if (!out.Close(writeProblem)) return Fail(writeProblem);
    return drawn ? kExitOk : Fail(problem);
}
