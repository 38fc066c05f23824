#include "window/EventLoop.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

void ProcessHostEvents(bool wait) {
    if (!QCoreApplication::instance()) return;
    // Hosts of destroyed windows are freed here, outside any of their own event handlers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

}  // namespace platform
