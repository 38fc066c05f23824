// The picture script: one command per line, recognised by its exact name at the line's start
// and run as soon as all its arguments have been read.
#include "Tool/tiles/cPictureSet.h"

#include <cstdio>
#include <cstring>

#include "Tool/tiles/cLineScanner.h"

namespace {

constexpr int kLineSize = 256;
constexpr int kPathSize = 256;

// A "," between two arguments: a run of one or more, blanks may stand before it.
bool ScanSeparator(cLineScanner& scanner) {
    scanner.SkipBlanks();
    return scanner.Run(',');
}

// `count` numbers separated by commas.
bool ScanNumbers(cLineScanner& scanner, int* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !ScanSeparator(scanner)) return false;
        if (!scanner.Number(values[i])) return false;
    }
    return true;
}

// The path of "LoadPicture": inside double quotes, blanks at its start dropped; it may hold
// blanks but none of * ? ' or the double quote.
bool ScanQuotedPath(cLineScanner& scanner, char* path) {
    scanner.SkipBlanks();
    if (!scanner.Run('"')) return false;
    scanner.SkipBlanks();
    if (!scanner.Span(path, kPathSize, "*?'\"", false)) return false;
    return scanner.Run('"');
}

// The path of "AutoCropPicture": from the opening double quote up to the closing one or the
// first blank.
bool ScanQuotedWord(cLineScanner& scanner, char* path) {
    scanner.SkipBlanks();
    if (!scanner.Run('"')) return false;
    if (!scanner.Span(path, kPathSize, "\"", true)) return false;
    scanner.SkipBlanks();
    return scanner.Run('"');
}

// Create(count);
void RunCreate(cPictureSet& set, cLineScanner& scanner) {
    int count;
    if (!ScanNumbers(scanner, &count, 1)) return;
    set.Create(count);
}

// LoadPicture(index, "path", offset x, offset y);
void RunLoadPicture(cPictureSet& set, cLineScanner& scanner) {
    int index;
    char path[kPathSize];
    int offset[2];
    if (!ScanNumbers(scanner, &index, 1)) return;
    if (!ScanSeparator(scanner) || !ScanQuotedPath(scanner, path)) return;
    if (!ScanSeparator(scanner) || !ScanNumbers(scanner, offset, 2)) return;
    set.LoadPicture(index, path);
    if (cPicture* picture = set.Get(index)) picture->SetOffset(offset[0], offset[1]);
}

// CropPicture(target, source, left, top, right, bottom, offset x, offset y);
void RunCropPicture(cPictureSet& set, cLineScanner& scanner) {
    int values[8];
    if (!ScanNumbers(scanner, values, 8)) return;
    set.CropPicture(values[0], values[1], values[2], values[3], values[4], values[5]);
    if (cPicture* picture = set.Get(values[0])) picture->SetOffset(values[6], values[7]);
}

// AutoCropPicture("path", count, cell width, cell height);
void RunAutoCropPicture(cPictureSet& set, cLineScanner& scanner) {
    char path[kPathSize];
    int values[3];
    if (!ScanQuotedWord(scanner, path)) return;
    if (!ScanSeparator(scanner) || !ScanNumbers(scanner, values, 3)) return;
    set.AutoCropPicture(path, values[0], values[1], values[2]);
}

struct Command {
    const char* name;
    void (*run)(cPictureSet& set, cLineScanner& scanner);
};

const Command kCommands[] = {
    {"Create", RunCreate},
    {"AutoCropPicture", RunAutoCropPicture},
    {"LoadPicture", RunLoadPicture},
    {"CropPicture", RunCropPicture},
};

// Runs the command named at the line's start; its argument list opens directly after the
// name. Any other line is ignored.
void RunScriptLine(cPictureSet& set, const char* line) {
    for (const Command& command : kCommands) {
        size_t length = std::strlen(command.name);
        if (std::strncmp(line, command.name, length) != 0) continue;
        cLineScanner scanner(line + length);
        if (scanner.Run('(')) command.run(set, scanner);
        return;
    }
}

}  // namespace

bool cPictureSet::LoadScript(const char* path) {
    FILE* file = std::fopen(path, "rt");
    if (file == nullptr) return false;
    char line[kLineSize];
    while (std::fgets(line, kLineSize, file) != nullptr) RunScriptLine(*this, line);
    std::fclose(file);
    return true;
}
