// Diagnostics of the library: a debug log file written printf-style, and a message box with
// the system's text for the last platform error.
#pragma once

// Opens (replacing) the log file in text mode and writes the banner; a failed open leaves
// no log open.
void OpenLog(const char* fileName);

// Appends the formatted text to the open log; returns the characters written, 0 with no log.
int Log(const char* format, ...);

// Writes "END", closes the log; does nothing when no log is open.
void CloseLog();

// Shows the system's text for the thread's last error in a box captioned "System Error".
void ShowSystemError();
