// The process entry: starts the layer's application and hands over to the program's WinMain
// with the module instance, the command line and the show state of a normal start.
#include <windows.h>

#include "platform_entry.h"

int main(int argc, char** argv) { return platform::EnterWinMain(argc, argv, WinMain); }
