// zarnmap makes no window, so the layer's Qt application runs on the offscreen platform: the
// program then works where no display exists (build servers, remote shells). Such places often
// have no XDG_RUNTIME_DIR either; Qt would then warn on every run and fall back to a private
// folder in /tmp, so that folder is named here instead. Both must be set before main() creates
// the application.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

__attribute__((constructor)) void PrepareHeadlessQt() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    const std::string folder = "/tmp/runtime-zarnmap-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace
