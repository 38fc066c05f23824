// The abstract application: keeps what the process entry hands over, runs the message loop,
// and leaves the whole run to the concrete application's Run.
#pragma once

#include <windows.h>

// The module instance handle, set by Start; window classes and windows are made with it.
extern HINSTANCE g_hInstance;

class cApp {
public:
    cApp();
    virtual int Run(int showCommand) = 0;
    virtual ~cApp();

    int Start(HINSTANCE instance, LPSTR commandLine, int showCommand);
    // Runs until the quit message; key messages that `accelerators` names become commands to
    // `window` (none without a table).
    int MessageLoop(HWND window = nullptr, HACCEL accelerators = nullptr);
    HINSTANCE GetInstance() const { return m_hInstance; }

    // printf into the text buffer, cut short at its end; returns the buffer.
    const char* Format(const char* format, ...);

private:
    HINSTANCE m_hInstance;
    LPSTR m_pCommandLine;  // stored, never read
    int m_nShowCommand;
    char m_szText[1024];
};
