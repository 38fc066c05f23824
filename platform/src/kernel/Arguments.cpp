/*
 * Defines the global argument count and vector, which start out empty.
 */
#include <windows.h>

int __argc = 0;
char** __argv = nullptr;
