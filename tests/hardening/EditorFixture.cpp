// The editor tests' fixture (the real editor in a scratch folder with the samples, and the
// scripted user's steps), built into this program as well.
#include "editor/EditorFixture.cpp"
