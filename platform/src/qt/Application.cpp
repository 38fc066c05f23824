#include "qt/Application.h"

#include "qt/DisplayCheck.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <QApplication>
#include <QSettings>

#include <cstdlib>

namespace platform {

Application::Application(int& argc, char** argv) {
    // On X, Qt puts a window's backing store to the server through shared memory, and a paint
    // that writes over a part put since the last round trip first waits a round trip for the
    // server to have read it. The map view's frames are small and follow each other over the
    // same place (the preview moving a cell), so each would wait for the one before. Through
    // the connection instead, a flush leaves no memory in use by the server, and no paint
    // waits. A setting of the user's own stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    {
        const DisplayCheck check(argc > 0 ? argv[0] : nullptr);
        qt_ = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // Nothing is remembered between runs: Qt's widgets (the file dialog's history and folder)
    // find their settings under a path that can be neither read nor made.
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null/settings"));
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
