// An XML file read through expat with bounds that no file can pass: the file is read whole
// into the parser's buffer and parsed in one pass (so that even a huge element is scanned once)
// and must hold at most 64 MiB; entities may expand the text to at most 8 times the file's size
// (expat's own amplification limit, checked once the text passes 1 MiB), and the text with its
// attribute values may come to at most 64 MiB in all. The elements, their attributes and their
// text go to a handler, which may stop the reading with a line of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The attributes of one element as expat hands them over: name, value, name, value, ..., null.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) : m_Pairs(pairs) {}
    std::optional<std::string_view> Find(std::string_view name) const;
    // The value, or empty when the element has no such attribute.
    std::string_view Value(std::string_view name) const { return Find(name).value_or(std::string_view()); }

private:
    const char** m_Pairs;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // Each returns false, with the line in `problem`, to stop the reading.
    virtual bool Start(std::string_view element, const XmlAttributes& attributes) = 0;
    virtual bool End() = 0;
    virtual bool Text(std::string_view text) = 0;

    std::string problem;
};

// Reads the file at `path` (a pipe too when `pipes`), whose root element must be `root`;
// `kind` names the file in the line for one that is not such a file ("not a TMX file: ...").
// False, with one line in `problem` (without the path), for a file it cannot open or read,
// that is no well-formed XML, passes a bound, or that the handler stops.
bool ReadXmlFile(const std::string& path, bool pipes, const char* root, const char* kind, XmlHandler& handler,
                 std::string& problem);
