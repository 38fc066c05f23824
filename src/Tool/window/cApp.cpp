/*
 * Stores the process entry's values, publishes the instance handle and hands control to Run, which
 * can call MessageLoop for its exit code and Format for short texts.
 */
#include "Tool/window/cApp.h"

#include <cstdarg>
#include <cstdio>

HINSTANCE g_hInstance = nullptr;

cApp::cApp() : m_hInstance(nullptr), m_pCommandLine(nullptr), m_nShowCommand(0), m_szText{} {}

cApp::~cApp() = default;

int cApp::Start(HINSTANCE instance, LPSTR commandLine, int showCommand) {
    m_hInstance = instance;
    m_pCommandLine = commandLine;
    m_nShowCommand = showCommand;
    g_hInstance = m_hInstance;
    return Run(m_nShowCommand);
}

int cApp::MessageLoop(HWND window, HACCEL accelerators) {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        // A translated key has already been sent as a command, so it must not be dispatched again
        // as a key.
        if (accelerators && TranslateAcceleratorA(window, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// Each call overwrites the text of the one before.
const char* cApp::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf writes at most the buffer's size, terminator included.
    std::vsnprintf(m_szText, sizeof(m_szText), format, arguments);
    va_end(arguments);
    return m_szText;
}
