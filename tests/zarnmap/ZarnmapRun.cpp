/*
 * Runs a program in a child process with its standard output and error sent to temporary files,
 * and reads both back once the child has ended. Because files take the output rather than pipes, a
 * child that prints a lot cannot block while the parent only waits.
 */
#include "ZarnmapRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A file in /tmp that receives one of the program's output streams.
class CaptureFile {
public:
    CaptureFile() : m_Path("/tmp/zarnmap-test-XXXXXX"), m_Fd(mkstemp(m_Path.data())) {}
    ~CaptureFile() {
        if (m_Fd >= 0) close(m_Fd);
        unlink(m_Path.c_str());
    }
    int Fd() const { return m_Fd; }
    std::string Read() const {
        std::ifstream file(m_Path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    // Must stay declared before m_Fd: members are initialised in this order, and mkstemp writes
    // the final file name into this string.
    std::string m_Path;
    int m_Fd;
};

}  // namespace

std::string ZarnmapResult::LastErrorLine() const {
    std::string text = err;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // After the final break is dropped, "a\nb" gives "b"; a text with no break left is returned
    // whole.
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

int ZarnmapResult::ErrorLineCount() const { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }

ZarnmapResult RunZarnmapIn(const std::string& folder, const std::vector<std::string>& arguments) {
    return RunProgramIn(ZARNMAP_PROGRAM, folder, arguments);
}

ZarnmapResult RunProgramIn(const std::string& program, const std::string& folder,
                           const std::vector<std::string>& arguments, unsigned long long addressSpace) {
    CaptureFile out, err;
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Done before execv, so a relative program path is looked up from `folder`. A failure
        // here, in setrlimit or in execv ends the child with status 127; _exit keeps it from
        // flushing stdio buffers copied from the parent.
        if (chdir(folder.c_str()) != 0) _exit(127);
        const rlimit limit = {addressSpace, addressSpace};
        if (addressSpace != 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        dup2(out.Fd(), STDOUT_FILENO);
        dup2(err.Fd(), STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ZarnmapResult result;
    int status = 0;
    rusage usage = {};
    if (child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.peakKiB = usage.ru_maxrss;
    result.out = out.Read();
    result.err = err.Read();
    return result;
}
