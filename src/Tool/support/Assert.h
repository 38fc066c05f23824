// Debug assertions of the library and the editor. In diagnostic builds a failed check reports
// its expression text and its source to standard error and to the hook, if one is set; then
// the operation goes on. Builds without assertions (NDEBUG) compile the checks away.
#pragma once

using AssertionHook = void (*)(const char* expression, const char* source);

// Sets the function that sees every failed assertion (tests use it); null removes it.
void SetAssertionHook(AssertionHook hook);

void ReportAssertion(const char* expression, const char* source);

#ifdef NDEBUG
#define TOOL_ASSERT(expression, source) ((void)0)
#else
#define TOOL_ASSERT(expression, source) ((expression) ? (void)0 : ReportAssertion(#expression, source))
#endif
