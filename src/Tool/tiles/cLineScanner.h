// Bounded reading of one zero-terminated text line for the tile descriptor and the picture
// script: literal text, runs of white space, runs of one punctuation mark, signed decimal
// numbers and words. Nothing reads past the line's terminating zero, and every word is
// limited to its buffer: a word that does not fit is not read at all.
#pragma once

class cLineScanner {
public:
    explicit cLineScanner(const char* line) : m_pNext(line) {}

    // Any run of white space, none included.
    void SkipBlanks();
    // The pattern's characters exactly, where a blank in the pattern matches any run of
    // white space, none included.
    bool Match(const char* pattern);
    // A run of one or more `mark` characters.
    bool Run(char mark);
    // Optional white space, an optional sign and at least one digit; false when the value
    // does not fit in 32 bits.
    bool Number(int& value);
    // Optional white space, then the next run of non-blank characters.
    bool Word(char* out, int size);
    // One or more characters up to the line's end, a white space character when
    // `stopAtBlank`, or one of `stops`.
    bool Span(char* out, int size, const char* stops, bool stopAtBlank);

private:
    const char* m_pNext;
};

// White space as the C library's scanning functions see it in the "C" locale.
bool IsBlank(char c);
