#include "HelpPage.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Text safe in a roff line: backslashes and dashes escaped, a leading dot or quote defused.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped.insert(0, "\\&");
    return escaped;
}

bool IsOperand(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); }) &&
           std::none_of(word.begin(), word.end(), [](unsigned char c) { return c == '-'; });
}

// Names and options in bold, operands (MAP.map, N) in italics, brackets and "..." as they are.
std::string FormatSynopsis(const std::string& text) {
    std::istringstream words(text);
    std::string formatted;
    for (std::string word; words >> word;) {
        const std::size_t begin = word.find_first_not_of("[");
        const std::size_t end = word.find_last_not_of("]") + 1;
        if (!formatted.empty()) formatted += ' ';
        if (begin == std::string::npos || begin >= end || word.substr(begin, end - begin) == "...") {
            formatted += Escape(word);
            continue;
        }
        const std::string core = word.substr(begin, end - begin);
        formatted += word.substr(0, begin) + (IsOperand(core) ? "\\fI" : "\\fB") + Escape(core) + "\\fR" +
                     word.substr(end);
    }
    return formatted;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// An indented block's entries: "  TERM  text" or "  TERM" alone starts one, a line indented
// further goes on with the text before it.
struct Entry {
    std::string term;
    std::string text;
};

std::vector<Entry> Entries(const std::vector<std::string>& lines, std::size_t& i) {
    static const std::regex termAndText("  (\\S.*?)  +(\\S.*)");
    std::vector<Entry> entries;
    for (; i < lines.size() && lines[i].starts_with("  "); ++i) {
        const std::string& line = lines[i];
        std::smatch match;
        if (std::regex_match(line, match, termAndText)) {
            entries.push_back({match[1], match[2]});
        } else if (line[2] != ' ' || entries.empty()) {
            entries.push_back({line.substr(line.find_first_not_of(' ')), ""});
        } else {
            std::string& text = entries.back().text;
            if (!text.empty()) text += ' ';
            text += line.substr(line.find_first_not_of(' '));
        }
    }
    return entries;
}

void WriteEntries(std::ostringstream& page, const std::vector<Entry>& entries, const CommandHelp& commandHelp);

// The paragraphs of `lines` from `first` on, each but the first opened by `paragraph` (.PP,
// or .IP inside an entry, which keeps the entry's indent); the first too when `breakFirst`
// (after a section's entries). An indented block is a list of entries, set in by one step.
void WriteParagraphs(std::ostringstream& page, const std::vector<std::string>& lines, std::size_t first,
                     bool breakFirst, const char* paragraph, const CommandHelp& commandHelp) {
    bool inParagraph = false;
    bool breakNext = breakFirst;
    for (std::size_t i = first; i < lines.size();) {
        if (lines[i].empty()) {
            if (inParagraph) breakNext = true;
            inParagraph = false;
            ++i;
            continue;
        }
        if (lines[i].starts_with("  ")) {
            page << ".RS\n";
            WriteEntries(page, Entries(lines, i), commandHelp);
            page << ".RE\n";
            inParagraph = false;
            breakNext = true;
            continue;
        }
        if (!inParagraph && breakNext) page << paragraph << '\n';
        inParagraph = true;
        breakNext = false;
        page << Escape(lines[i++]) << '\n';
    }
}

void WriteEntries(std::ostringstream& page, const std::vector<Entry>& entries, const CommandHelp& commandHelp) {
    for (const Entry& entry : entries) {
        page << ".TP\n" << FormatSynopsis(entry.term) << '\n';
        if (!entry.text.empty()) {
            page << Escape(entry.text) << '\n';
            continue;
        }
        // A command's own help, less its usage line, which the term already shows.
        WriteParagraphs(page, Lines(commandHelp(entry.term)), 1, false, ".IP", commandHelp);
    }
}

}  // namespace

std::string HelpPage(const PageHeader& header, const std::string& help, const CommandHelp& commandHelp,
                     const std::string& sections) {
    const std::vector<std::string> lines = Lines(help);
    const std::string usage = lines.empty() ? "" : lines[0];
    const std::string prefix = "usage: " + header.name;
    std::string summary = lines.size() > 1 ? lines[1] : "";
    if (!summary.empty() && summary.back() == '.') summary.pop_back();

    std::ostringstream page;
    // man runs tbl over a page only when its first line asks for it.
    if (sections.starts_with(".TS\n") || sections.find("\n.TS\n") != std::string::npos) page << "'\\\" t\n";
    page << ".TH " << Upper(header.name) << " 1 " << header.date << " \"" << Escape(header.version)
         << "\" \"User Commands\"\n"
         << ".SH NAME\n" << Escape(header.name) << " \\- " << Escape(summary) << '\n'
         << ".SH SYNOPSIS\n" << FormatSynopsis(usage.starts_with(prefix) ? usage.substr(7) : header.name) << '\n'
         << ".SH DESCRIPTION\n";
    static const std::regex heading("([a-z][a-z ]*):");
    std::vector<std::string> text;
    bool afterSection = false;
    std::size_t i = 1;
    while (i < lines.size()) {
        if (!std::regex_match(lines[i], heading)) {
            text.push_back(lines[i++]);
            continue;
        }
        WriteParagraphs(page, text, 0, afterSection, ".PP", commandHelp);
        text.clear();
        page << ".SH " << Upper(lines[i].substr(0, lines[i].size() - 1)) << '\n';
        ++i;
        WriteEntries(page, Entries(lines, i), commandHelp);
        afterSection = true;
    }
    WriteParagraphs(page, text, 0, afterSection, ".PP", commandHelp);
    page << sections;
    return page.str();
}
