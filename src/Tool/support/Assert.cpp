/*
 * Prints a reported failure to standard error, then passes it to the single hook held here, if one
 * is set.
 */
#include "Tool/support/Assert.h"

#include <cstdio>

namespace {
AssertionHook g_assertionHook = nullptr;
}

void SetAssertionHook(AssertionHook hook) { g_assertionHook = hook; }

void ReportAssertion(const char* expression, const char* source) {
    std::fprintf(stderr, "Assertion failed: %s (%s)\n", expression, source);
    if (g_assertionHook) g_assertionHook(expression, source);
}
