// Defines a single global integer, which is zero at start.
int WinMain_placeholder;
