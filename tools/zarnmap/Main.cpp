// zarnmap's entry: the layer's main() starts Qt and hands over the command line.
#include <windows.h>

#include "CommandLine.h"
#include "Zarnmap.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) { return RunZarnmap(SplitCommandLine(commandLine)); }
