// Runs the editor's WinMain in the test process, as often as a test program asks, each run as
// a process of its own would start it.
#pragma once

namespace test_support {

// The application object is made afresh first, so that no map, history, tile set or selection
// of an earlier run carries over; and the quit that an earlier run's main window posted when it
// was destroyed, after its loop had ended, is taken, so that the loop ends only by this run.
int RunEditorMain(const char* commandLine);

}  // namespace test_support
