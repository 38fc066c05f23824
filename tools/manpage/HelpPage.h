// A manual page made from a program's --help text, so that the two cannot drift apart. The
// help text's shape: "usage: NAME OPERANDS" on the first line, a one-line summary on the
// second, then paragraphs separated by empty lines; a line "heading:" starts a section whose
// indented lines are entries ("  TERM  text", or "  TERM" alone; a line indented further goes
// on with the text before it). Indented lines inside a command's help are entries too.
#pragma once

#include <functional>
#include <string>

struct PageHeader {
    std::string name;     // the program's name, as the page is called
    std::string version;  // "zarnmap 0.2.0", as --version prints it
    std::string date;     // the release date, YYYY-MM-DD
};

// The help text of a term that names a command of the program ("zarnmap info MAP.map"), or
// empty when it names none; that text is then the entry's body.
using CommandHelp = std::function<std::string(const std::string& term)>;

// The page in man(7) markup, section 1; `sections` (man(7) markup too, tables in tbl(1)'s)
// follow what the help gives: the parts a --help leaves out, such as FILES and EXAMPLES.
std::string HelpPage(const PageHeader& header, const std::string& help, const CommandHelp& commandHelp,
                     const std::string& sections = "");
