#include "Tool/support/SaveSignals.h"

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The end signals that arrived while held; a signal handler may only set such a flag.
volatile std::sig_atomic_t s_Arrived[3];

void NoteArrival(int signal) {
    for (int i = 0; i < 3; ++i) {
        if (kEndSignals[i] == signal) s_Arrived[i] = 1;
    }
}

}  // namespace

cFileSizeSignalIgnored::cFileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &m_Previous);
}

cFileSizeSignalIgnored::~cFileSizeSignalIgnored() { sigaction(SIGXFSZ, &m_Previous, nullptr); }

cEndSignalsHeld::cEndSignalsHeld() {
    struct sigaction note {};
    note.sa_handler = NoteArrival;
    sigemptyset(&note.sa_mask);
    for (int i = 0; i < kCount; ++i) {
        s_Arrived[i] = 0;
        sigaction(kEndSignals[i], &note, &m_Previous[i]);
    }
}

cEndSignalsHeld::~cEndSignalsHeld() {
    for (int i = 0; i < kCount; ++i) {
        sigaction(kEndSignals[i], &m_Previous[i], nullptr);
        // An ignored signal stays ignored; a handled or fatal one happens now.
        if (s_Arrived[i] && m_Previous[i].sa_handler != SIG_IGN) raise(kEndSignals[i]);
    }
}
