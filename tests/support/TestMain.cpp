// The main() of every test program: a headless Qt unless a display is asked for, private
// runtime and configuration folders, the layer's application object, then the tests.
#include <platform_testing.h>

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen plugin warns about what it cannot do (raise a window, grab the mouse); the
// tests do not depend on it, so the lines are noise.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support")) return;
    g_defaultHandler(type, context, message);
}

void PrepareEnvironment() {
    // ZARN_TEST_DISPLAY=1 keeps the platform plugin Qt would choose (a real or virtual display).
    if (!std::getenv("ZARN_TEST_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string runtime = "/tmp/zarn-test-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The editor keeps its view layout and recent files there: never in the HOME of whoever
    // runs the tests.
    setenv("XDG_CONFIG_HOME", test_support::TempPath("config").c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    g_defaultHandler = qInstallMessageHandler(FilterMessages);
    testing_window::TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
