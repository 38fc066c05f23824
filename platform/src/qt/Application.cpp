#include "qt/Application.h"

#include "qt/DisplayCheck.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <QApplication>

namespace platform {

Application::Application(int& argc, char** argv) {
    {
        const DisplayCheck check(argc > 0 ? argv[0] : nullptr);
        qt_ = std::make_unique<QApplication>(argc, argv);
    }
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
