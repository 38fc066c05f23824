// A virtual X display of its own with a window manager on it, for benchmarks that measure what
// the window system does too: Xvfb on a free display number, openbox managing its windows.
// DISPLAY names it while it lives; both processes end with it.
#pragma once

#include <sys/types.h>

#include <string>

class XSession {
public:
    XSession(int width, int height, int depth);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Started() const { return m_Server > 0 && m_Manager > 0; }
    pid_t ServerProcess() const { return m_Server; }

private:
    pid_t m_Server = -1;
    pid_t m_Manager = -1;
};

// CPU time (user and system, all threads) a process has used so far, in seconds; 0 when it
// cannot be read.
double ProcessCpuSeconds(pid_t process);
