/*
 * Holds back Qt's messages during start-up in one global state. The constructor installs
 * HoldMessage, which queues ordinary messages and ends the process on a fatal one; the destructor
 * restores the earlier handler and replays the queue in order. The state is single, so guards must
 * not overlap.
 */
#include "qt/DisplayCheck.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    // Copied, because the context's pointer is only good during the handler call.
    QByteArray category;
    QString text;
};

// Qt's message handler is a plain function, so what it needs lives here while a guard does.
struct StartState {
    std::string program;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

StartState g_start;

std::string BaseName(const char* path) {
    const std::string whole = path ? path : "";
    const std::size_t slash = whole.rfind('/');
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

std::string WhyNoDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return "no display (DISPLAY is not set)";
    std::string names;
    if (display && *display) names = std::string("DISPLAY=") + display;
    // With both set the text reads like "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; an empty variable
    // counts as unset.
    if (wayland && *wayland) names += (names.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return "cannot connect to the display (" + names + ")";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_start.held.push_back({type, QByteArray(context.category), text});
        return;
    }
    const std::string line = g_start.program + ": " + WhyNoDisplay() +
                             "; run it in a desktop session or under a virtual display (xvfb-run)\n";
    std::fputs(line.c_str(), stderr);
    // Leaves at once, without exit handlers or static destructors, as Qt is only half started.
    _exit(1);
}

}  // namespace

DisplayCheck::DisplayCheck(const char* programPath) {
    g_start = {BaseName(programPath), {}, nullptr};
    g_start.previous = qInstallMessageHandler(HoldMessage);
}

DisplayCheck::~DisplayCheck() {
    // Must come before the replay: HoldMessage would otherwise append to the list being walked.
    qInstallMessageHandler(g_start.previous);
    for (const HeldMessage& message : g_start.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    g_start = {};
}

}  // namespace platform
