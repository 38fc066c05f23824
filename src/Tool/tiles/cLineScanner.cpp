/*
 * Reads a zero-terminated text from left to right through one position, m_pNext. Each method tests
 * what stands there and moves on past what it accepts, so the order of calls spells out the
 * expected line.
 */
#include "Tool/tiles/cLineScanner.h"

#include <climits>
#include <cstring>

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void cLineScanner::SkipBlanks() {
    while (IsBlank(*m_pNext)) ++m_pNext;
}

// A space in the pattern accepts any number of blanks, even none. A mismatch leaves the position
// where it occurred, without going back.
bool cLineScanner::Match(const char* pattern) {
    for (; *pattern != '\0'; ++pattern) {
        if (*pattern == ' ') {
            SkipBlanks();
        } else if (*m_pNext == *pattern) {
            ++m_pNext;
        } else {
            return false;
        }
    }
    return true;
}

bool cLineScanner::Run(char mark) {
    if (*m_pNext != mark) return false;
    while (*m_pNext == mark) ++m_pNext;
    return true;
}

bool cLineScanner::Number(int& value) {
    SkipBlanks();
    const char* p = m_pNext;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return false;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // One above INT_MAX is let through so that -2147483648 can be read; the positive
        // 2147483648 fails below. Checking at each digit keeps the sum from overflowing.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long result = negative ? -magnitude : magnitude;
    if (result > INT_MAX) return false;
    value = static_cast<int>(result);
    m_pNext = p;
    return true;
}

bool cLineScanner::Word(char* out, int size) {
    SkipBlanks();
    return Span(out, size, "", true);
}

bool cLineScanner::Span(char* out, int size, const char* stops, bool stopAtBlank) {
    const char* start = m_pNext;
    const char* end = start;
    while (*end != '\0' && std::strchr(stops, *end) == nullptr && !(stopAtBlank && IsBlank(*end))) ++end;
    long long length = end - start;
    // The size counts the terminator: 8 takes at most 7 characters, and a longer span fails
    // without being cut or passed.
    if (length == 0 || length >= size) return false;
    std::memcpy(out, start, static_cast<size_t>(length));
    out[length] = '\0';
    m_pNext = end;
    return true;
}
