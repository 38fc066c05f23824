/*
 * Keeps the platform's Qt application alive for as long as the test object lives.
 */
#include <testing/window.h>

#include "qt/Application.h"

namespace testing_window {

TestApplication::TestApplication(int& argc, char** argv)
    : application_(std::make_unique<platform::Application>(argc, argv)) {}

TestApplication::~TestApplication() = default;

}  // namespace testing_window
