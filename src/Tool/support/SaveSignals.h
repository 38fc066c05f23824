// Signals around a save. SIGXFSZ must not end a process whose write passes the file-size limit:
// the write fails with EFBIG instead and the save says so. SIGINT, SIGTERM and SIGHUP wait for
// the short steps that must not be cut apart (naming a finished file and renaming it over the
// target; rewriting a file in place) and then take effect as they would have.
#pragma once

#include <csignal>

// While it lives, SIGXFSZ is ignored.
class cFileSizeSignalIgnored {
public:
    cFileSizeSignalIgnored();
    ~cFileSizeSignalIgnored();
    cFileSizeSignalIgnored(const cFileSizeSignalIgnored&) = delete;
    cFileSizeSignalIgnored& operator=(const cFileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_Previous;
};

// While it lives, SIGINT, SIGTERM and SIGHUP are noted instead of acted on; when it goes, the
// previous handling comes back and a noted signal is raised again. Handlers are process-wide,
// so no thread of the process can be ended in the middle.
class cEndSignalsHeld {
public:
    cEndSignalsHeld();
    ~cEndSignalsHeld();
    cEndSignalsHeld(const cEndSignalsHeld&) = delete;
    cEndSignalsHeld& operator=(const cEndSignalsHeld&) = delete;

private:
    static constexpr int kCount = 3;
    struct sigaction m_Previous[kCount];
};
