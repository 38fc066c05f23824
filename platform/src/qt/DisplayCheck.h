// Qt's start-up without a display: when no platform plugin can start (no DISPLAY, or a display
// that does not answer), Qt prints several lines and aborts. While the guard lives, Qt's
// messages are held back; if Qt gives up, the program prints one line saying why and exits
// with 1. Once Qt is up, the guard's end passes the held messages on as Qt would have shown them.
#pragma once

namespace platform {

class DisplayCheck {
public:
    explicit DisplayCheck(const char* programPath);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

}  // namespace platform
