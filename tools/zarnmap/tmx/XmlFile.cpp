#include "XmlFile.h"

#include <expat.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Report.h"
#include "Tool/support/LoadReasons.h"
#include "Tool/support/cFile.h"

namespace {

constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
constexpr float kMaxAmplification = 8.0f;
// Below this much text, entities cost too little to matter and the ratio is not checked.
constexpr unsigned long long kAmplificationStart = 1 << 20;

std::string MaxMiB() { return std::to_string(kMaxBytes >> 20) + " MiB"; }

bool TooLarge(std::string& problem) {
    problem = "the file holds more than " + MaxMiB() + "; the TMX file of the largest map import takes needs far less";
    return false;
}

bool NoMemory(std::string& problem) {
    problem = "it does not fit in memory";
    return false;
}

// Up to `room` bytes of the file at `into`: how many it got.
std::size_t ReadUpTo(std::FILE* file, char* into, std::size_t room) {
    std::size_t got = 0;
    for (std::size_t step; got < room && (step = std::fread(into + got, 1, room - got, file)) > 0;) got += step;
    return got;
}

// A pipe's bytes, up to one past the bound.
std::string ReadPipe(std::FILE* file) {
    constexpr std::size_t kStep = 1 << 20;
    std::string bytes;
    for (std::size_t got = kStep; got == kStep && bytes.size() <= kMaxBytes;) {
        const std::size_t held = bytes.size();
        bytes.resize(held + kStep);
        got = ReadUpTo(file, bytes.data() + held, kStep);
        bytes.resize(held + got);
    }
    return bytes;
}

// The whole file in the parser's own buffer, where it is held only once: `size` bytes. A file
// too large is not read at all; a pipe is read up to one byte past the bound.
bool ReadIntoParser(XML_Parser parser, const std::string& path, bool pipes, std::size_t& size, std::string& problem) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenToRead(path.c_str(), pipes, problem), std::fclose);
    if (!file) return false;
    struct stat status;
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<unsigned long long>(status.st_size) > kMaxBytes) return TooLarge(problem);
        // One byte more than the file had shows that it grew.
        const std::size_t room = static_cast<std::size_t>(status.st_size) + 1;
        void* buffer = XML_GetBuffer(parser, static_cast<int>(room));
        if (!buffer) return NoMemory(problem);
        size = ReadUpTo(file.get(), static_cast<char*>(buffer), room);
    } else {
        const std::string bytes = ReadPipe(file.get());
        size = bytes.size();
        if (size <= kMaxBytes) {
            void* buffer = XML_GetBuffer(parser, static_cast<int>(size) + 1);
            if (!buffer) return NoMemory(problem);
            std::memcpy(buffer, bytes.data(), size);
        }
    }
    if (std::ferror(file.get())) {
        problem = reasons::CannotRead(errno);
        return false;
    }
    return size <= kMaxBytes || TooLarge(problem);
}

struct Reading {
    XML_Parser parser;
    XmlHandler& handler;
    const char* root;
    const char* kind;
    std::size_t depth = 0;
    std::size_t textBytes = 0;
    bool stopped = false;  // expat may still call a handler or two after it is told to stop
    std::string problem;   // a line of the reading's own; the handler's is in handler.problem

    bool Stop(std::string line) {
        problem = std::move(line);
        return Check(false);
    }
    bool Check(bool going) {
        if (going) return true;
        stopped = true;
        XML_StopParser(parser, XML_FALSE);
        return false;
    }
    // Counts text as it arrives; false past the bound.
    bool Take(std::size_t bytes) {
        textBytes += bytes;
        return textBytes <= kMaxBytes || Stop("its text comes to more than " + MaxMiB());
    }
};

void OnStart(void* data, const char* element, const char** pairs) {
    auto& reading = *static_cast<Reading*>(data);
    if (reading.stopped) return;
    for (const char** value = pairs + 1; *(value - 1) != nullptr; value += 2) {
        if (!reading.Take(std::strlen(*value))) return;
    }
    if (reading.depth++ == 0 && std::strcmp(element, reading.root) != 0) {
        reading.Stop(std::string("not a ") + reading.kind + " file: its root element is <" + Excerpt(element) + ">");
        return;
    }
    reading.Check(reading.handler.Start(element, XmlAttributes(pairs)));
}

void OnEnd(void* data, const char*) {
    auto& reading = *static_cast<Reading*>(data);
    if (reading.stopped) return;
    --reading.depth;
    reading.Check(reading.handler.End());
}

void OnText(void* data, const char* text, int length) {
    auto& reading = *static_cast<Reading*>(data);
    if (reading.stopped) return;
    if (reading.Take(static_cast<std::size_t>(length)))
        reading.Check(reading.handler.Text(std::string_view(text, static_cast<std::size_t>(length))));
}

// The line for a fault expat found, in import's words where they say more than its own.
std::string ParseProblem(XML_Parser parser, const char* kind) {
    const XML_Error error = XML_GetErrorCode(parser);
    if (error == XML_ERROR_NO_MEMORY) return "it does not fit in memory";
    if (error == XML_ERROR_AMPLIFICATION_LIMIT_BREACH)
        return "its entities expand its text to more than 8 times the file's size";
    return std::string("not a ") + kind + " file: line " + std::to_string(XML_GetCurrentLineNumber(parser)) +
           ", column " + std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " + XML_ErrorString(error);
}

bool Parse(std::size_t size, Reading& reading, std::string& problem) {
    XML_Parser parser = reading.parser;
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, kMaxAmplification);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, kAmplificationStart);
    const bool parsed = XML_ParseBuffer(parser, static_cast<int>(size), XML_TRUE) == XML_STATUS_OK;
    if (parsed) return true;
    if (!reading.problem.empty())
        problem = reading.problem;
    else if (!reading.handler.problem.empty())
        problem = reading.handler.problem;
    else
        problem = ParseProblem(parser, reading.kind);
    return false;
}

}  // namespace

std::optional<std::string_view> XmlAttributes::Find(std::string_view name) const {
    for (const char** pair = m_Pairs; *pair != nullptr; pair += 2) {
        if (name == *pair) return std::string_view(pair[1]);
    }
    return std::nullopt;
}

bool ReadXmlFile(const std::string& path, bool pipes, const char* root, const char* kind, XmlHandler& handler,
                 std::string& problem) {
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                                         XML_ParserFree);
    if (!parser) return NoMemory(problem);
    std::size_t size = 0;
    if (!ReadIntoParser(parser.get(), path, pipes, size, problem)) return false;
    Reading reading = {parser.get(), handler, root, kind, 0, 0, false, {}};
    return Parse(size, reading, problem);
}
