#include "Headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Places without a display often have no XDG_RUNTIME_DIR either; Qt would then warn on every
// run and fall back to a private folder in /tmp, so that folder is named here instead.
void PrepareHeadlessQt() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    const std::string folder = "/tmp/runtime-zarnmap-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}
