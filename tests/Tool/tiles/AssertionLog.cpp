/*
 * Routes raised assertions into one list shared by the whole process and emptied by each new log,
 * so logs must not overlap.
 */
#include "Tool/tiles/AssertionLog.h"

#include "Tool/support/Assert.h"

namespace {

std::vector<std::string> entries;

void Record(const char* expression, const char* source) {
    entries.push_back(std::string(source) + ": " + expression);
}

}  // namespace

AssertionLog::AssertionLog() {
    entries.clear();
    SetAssertionHook(Record);
}

AssertionLog::~AssertionLog() {
    SetAssertionHook(nullptr);
}

const std::vector<std::string>& AssertionLog::Entries() const {
    return entries;
}
