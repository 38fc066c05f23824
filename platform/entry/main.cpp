// The process entry: starts the layer's application and hands over to the program's WinMain
// with the module instance, the command line and the show state of a normal start.
#include <windows.h>

#include "../src/qt/Application.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    return WinMain(platform::ModuleInstance(), nullptr, application.CommandLine(), SW_SHOWNORMAL);
}
