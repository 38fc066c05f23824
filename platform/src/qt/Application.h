// The layer's application object: the Qt application under every window, made by main() (or
// by a test program's main) before anything else, and gone after the program's last call.
#pragma once

#include <windows.h>

#include <memory>

class QApplication;

namespace platform {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    std::unique_ptr<QApplication> qt_;
};

}  // namespace platform
