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

// The paragraphs of `lines` from `first` on, each but the first opened by .PP; the first too
// when `breakFirst` (after a section's entries).
void WriteParagraphs(std::ostringstream& page, const std::vector<std::string>& lines, std::size_t first,
                     bool breakFirst) {
    bool inParagraph = false;
    bool breakNext = breakFirst;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            if (inParagraph) breakNext = true;
            inParagraph = false;
            continue;
        }
        if (!inParagraph && breakNext) page << ".PP\n";
        inParagraph = true;
        breakNext = false;
        page << Escape(lines[i]) << '\n';
    }
}

void WriteEntry(std::ostringstream& page, const std::string& entry, const CommandHelp& commandHelp) {
    static const std::regex termAndText("  (\\S.*?)  +(\\S.*)");
    std::smatch match;
    std::string term = entry.substr(2);
    std::string text;
    if (std::regex_match(entry, match, termAndText)) {
        term = match[1];
        text = match[2];
    }
    page << ".TP\n" << FormatSynopsis(term) << '\n';
    if (!text.empty()) {
        page << Escape(text) << '\n';
        return;
    }
    // A command's own help, less its usage line, which the term already shows.
    WriteParagraphs(page, Lines(commandHelp(term)), 1, false);
}

}  // namespace

std::string HelpPage(const PageHeader& header, const std::string& help, const CommandHelp& commandHelp) {
    const std::vector<std::string> lines = Lines(help);
    const std::string usage = lines.empty() ? "" : lines[0];
    const std::string prefix = "usage: " + header.name;
    std::string summary = lines.size() > 1 ? lines[1] : "";
    if (!summary.empty() && summary.back() == '.') summary.pop_back();

    std::ostringstream page;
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
        WriteParagraphs(page, text, 0, afterSection);
        text.clear();
        page << ".SH " << Upper(lines[i].substr(0, lines[i].size() - 1)) << '\n';
        for (++i; i < lines.size() && lines[i].starts_with("  "); ++i) WriteEntry(page, lines[i], commandHelp);
        afterSection = true;
    }
    WriteParagraphs(page, text, 0, afterSection);
    return page.str();
}
