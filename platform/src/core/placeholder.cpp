// Defines one global integer, zero at start, and no code.
int zarn_placeholder;
