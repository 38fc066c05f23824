// What every test process needs before main(): the sanitizers' settings, the folders of test
// data and samples, and a state folder of its own, where editors under test keep their
// recovery copies. They are compiled in, because CTest's discovered tests can carry only
// one environment variable.
#include <cstdlib>

#include "support/TestFiles.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
// Qt, fontconfig and GLib keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6\nleak:libglib\nleak:libdbus\n";
}

namespace {

struct DataFolders {
    DataFolders() {
        setenv("ZARN_TEST_DATA", ZARN_TEST_DATA_DIR, 0);
        setenv("ZARN_SAMPLES", ZARN_SAMPLES_DIR, 0);
        setenv("XDG_STATE_HOME", test_support::TempPath("state").c_str(), 1);
    }
};

const DataFolders g_dataFolders;

}  // namespace
