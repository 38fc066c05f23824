/*
 * Runs the display server and the window manager as child processes. The server reports its
 * display number through a pipe, and that number goes into DISPLAY before the manager is forked,
 * so the manager inherits it. A failure on the way leaves a process id at -1, which Started()
 * reports and Stop() skips.
 */
#include "XSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

pid_t Spawn(const char* const* argv, int keepFd) {
    const pid_t child = fork();
    if (child != 0) return child;
    // The child drops inherited descriptors from 3 to 255, except the one it must write to.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    execvp(argv[0], const_cast<char* const*>(argv));
    _exit(127);
}

void Stop(pid_t process) {
    // kill() with 0 or -1 would signal a whole group of processes, not one child.
    if (process <= 0) return;
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

// Xvfb writes its display number and a newline to the descriptor once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

XSession::XSession(int width, int height, int depth) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    const std::string fd = std::to_string(pipeFds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    const char* server[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
                            nullptr};
    m_Server = Spawn(server, pipeFds[1]);
    // With the parent's write end closed, a server that dies early gives end of file here and not
    // an endless wait.
    close(pipeFds[1]);
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) return;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    const char* manager[] = {"openbox", nullptr};
    m_Manager = Spawn(manager, -1);
    // openbox takes the screen within a moment; windows mapped before would go unmanaged.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
}

XSession::~XSession() {
    Stop(m_Manager);
    Stop(m_Server);
}

double ProcessCpuSeconds(pid_t process) {
    clockid_t clock;
    timespec now{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
