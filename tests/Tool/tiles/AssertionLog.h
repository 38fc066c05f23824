// Collects the debug assertions raised while it lives.
#pragma once

#include <string>
#include <vector>

class AssertionLog {
public:
    AssertionLog();
    ~AssertionLog();
    AssertionLog(const AssertionLog&) = delete;
    AssertionLog& operator=(const AssertionLog&) = delete;

    // Each assertion as "source: expression", in the order raised.
    const std::vector<std::string>& Entries() const;
};
