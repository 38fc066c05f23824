// The layer's application object: the Qt application under every window, made by main() (or
// by a test program's main) before anything else, and gone after the program's last call.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class QApplication;

namespace platform {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The arguments after the program's name, joined by spaces, as WinMain receives them.
    LPSTR CommandLine() { return commandLine_.data(); }

private:
    std::unique_ptr<QApplication> qt_;
    std::string commandLine_;
};

}  // namespace platform
