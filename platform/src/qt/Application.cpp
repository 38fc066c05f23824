#include "qt/Application.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <QApplication>

namespace platform {

namespace {

std::string JoinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool quote = argument.empty() || argument.find(' ') != std::string::npos;
        if (!line.empty()) line += ' ';
        line += quote ? '"' + argument + '"' : argument;
    }
    return line;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)), commandLine_(JoinArguments(argc, argv)) {
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
    // Windows still there when the program ends vanish without messages, as when a thread
    // ends; their handles are invalid from now on.
    for (HWND handle : AllWindows()) {
        Window* window = FindWindow(handle);
        if (window->host) window->host->Detach();
        window->host.reset();
    }
    for (HWND handle : AllWindows()) RemoveWindow(handle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform
