// The C runtime's copy of the program's arguments, as a WinMain program finds it: the count
// and the array of the arguments main() was given (the program's name first). 0 and null
// until the entry sets them.
#pragma once

extern int __argc;
extern char** __argv;
