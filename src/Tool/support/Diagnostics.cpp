/*
 * Keeps one log stream for the process: OpenLog sets it, and Log and CloseLog test it first, so
 * both do nothing without a log. The system error box works independently of it.
 */
#include "Tool/support/Diagnostics.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace {

std::FILE* s_logStream = nullptr;

}  // namespace

void OpenLog(const char* fileName) {
    s_logStream = std::fopen(fileName, "wt");
    Log("TOOL Debug Reporting\n");
}

int Log(const char* format, ...) {
    if (!s_logStream) return 0;
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(s_logStream, format, arguments);
    va_end(arguments);
    return written;
}

void CloseLog() {
    if (!s_logStream) return;
    Log("END");
    std::fclose(s_logStream);
    // Cleared so that a later Log or a second CloseLog finds no log instead of a closed stream.
    s_logStream = nullptr;
}

void ShowSystemError() {
    // Empty when the system has no text for the code.
    char text[1024] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, sizeof(text), nullptr);
    MessageBoxA(nullptr, text, "System Error", MB_OK);
}
