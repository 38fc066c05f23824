// Manual pages made from --help: the page's parts come from the help's lines, commands get
// their own help, and text that roff would read as markup is escaped.
#include <gtest/gtest.h>

#include "HelpPage.h"

namespace {

// Runs made-up help texts through HelpPage and compares the roff text that comes back. Page
// supplies one fixed header and, unless a test passes its own callback, a command help that is
// empty for any term. The callbacks given here answer for the term "tool run N" and return an
// empty string otherwise. Some tests compare the complete page, others look for a fragment of it
// or check how it begins and ends.
const PageHeader kHeader{"tool", "tool 1.2.3", "2026-12-18"};

std::string Page(const std::string& help, const CommandHelp& commandHelp = [](const std::string&) { return ""; }) {
    return HelpPage(kHeader, help, commandHelp);
}

// The summary line is used twice: without its full stop as the NAME text, and unchanged as the
// start of DESCRIPTION.
TEST(HelpPage, TakesNameSynopsisSectionsAndEntriesFromTheHelp) {
    const std::string help =
        "usage: tool [--fast] FILE.map\n"
        "Does things to maps.\n"
        "\n"
        "More about it,\n"
        "on two lines.\n"
        "\n"
        "Another paragraph.\n"
        "\n"
        "options:\n"
        "  --fast     go fast\n"
        "  tool run N\n"
        "\n"
        "Closing words.\n";
    // The entry for this term has no text beside it in the help, so its body has to come from
    // here. The usage line is dropped, and the paragraph after the blank line is joined with .IP,
    // which keeps it at the entry's indent.
    const CommandHelp commandHelp = [](const std::string& term) {
        return term == "tool run N" ? "usage: tool run N\nRuns N times.\n\nReally.\n" : "";
    };
    // Comparing the complete page fixes the order of the parts too. "Closing words." is not
    // indented in the help, so it leaves the last entry and starts a .PP paragraph.
    EXPECT_EQ(Page(help, commandHelp),
              ".TH TOOL 1 2026-12-18 \"tool 1.2.3\" \"User Commands\"\n"
              ".SH NAME\n"
              "tool \\- Does things to maps\n"
              ".SH SYNOPSIS\n"
              "\\fBtool\\fR [\\fB\\-\\-fast\\fR] \\fIFILE.map\\fR\n"
              ".SH DESCRIPTION\n"
              "Does things to maps.\n"
              ".PP\n"
              "More about it,\n"
              "on two lines.\n"
              ".PP\n"
              "Another paragraph.\n"
              ".SH OPTIONS\n"
              ".TP\n"
              "\\fB\\-\\-fast\\fR\n"
              "go fast\n"
              ".TP\n"
              "\\fBtool\\fR \\fBrun\\fR \\fIN\\fR\n"
              "Runs N times.\n"
              ".IP\n"
              "Really.\n"
              ".PP\n"
              "Closing words.\n");
}

// A command's options, one of them on two lines, set in under the command; the text after
// them is a paragraph of its own at the command's indent.
TEST(HelpPage, SetsACommandsOptionsAsEntriesUnderIt) {
    // The second line of --limit has no term of its own and is joined to the first with one space.
    const CommandHelp commandHelp = [](const std::string& term) {
        return term == "tool run N" ? "usage: tool run N\n"
                                      "Runs N times.\n"
                                      "  --limit N  stop at N (default 10,\n"
                                      "             or 20 with --fast)\n"
                                      "  --quiet    say nothing\n"
                                      "Exits with 1 on failure.\n"
                                    : "";
    };
    const std::string page = Page("usage: tool COMMAND\nSummary.\n\ncommands:\n  tool run N\n", commandHelp);
    // .RS and .RE must enclose the options as a pair. The .IP after .RE puts the exit text back at
    // the command's indent instead of the options'.
    EXPECT_NE(page.find("\\fBtool\\fR \\fBrun\\fR \\fIN\\fR\n"
                        "Runs N times.\n"
                        ".RS\n"
                        ".TP\n"
                        "\\fB\\-\\-limit\\fR \\fIN\\fR\n"
                        "stop at N (default 10, or 20 with \\-\\-fast)\n"
                        ".TP\n"
                        "\\fB\\-\\-quiet\\fR\n"
                        "say nothing\n"
                        ".RE\n"
                        ".IP\n"
                        "Exits with 1 on failure.\n"),
              std::string::npos)
        << page;
}

// Sections beyond the help follow it as they are; one with a table asks man for tbl.
TEST(HelpPage, AppendsTheSectionsAndAsksForTblWhereTheyHoldATable) {
    const std::string help = "usage: tool\nSummary.\n";
    const std::string files = ".SH FILES\nSome.\n";
    const std::string table = ".SH FILES\n.TS\nl l.\na\tb\n.TE\n";
    EXPECT_TRUE(HelpPage(kHeader, help, {}, files).ends_with("Summary.\n" + files));
    EXPECT_TRUE(HelpPage(kHeader, help, {}, files).starts_with(".TH "));
    // The line that requests tbl must be the first of the page, even before .TH, because man looks
    // for it there.
    EXPECT_TRUE(HelpPage(kHeader, help, {}, table).starts_with("'\\\" t\n.TH "));
}

TEST(HelpPage, EscapesWhatRoffWouldReadAsMarkup) {
    // A full stop or apostrophe that begins a line makes roff read a request, so \& goes before
    // it; inside a line both stay as they are, as the last case shows.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\b", "a\\eb"},
        {"non-zero", "non\\-zero"},
        {".hidden line", "\\&.hidden line"},
        {"'quoted' start", "\\&'quoted' start"},
        {"mid . and ' stay", "mid . and ' stay"},
    };
    for (const auto& [line, escaped] : cases) {
        SCOPED_TRACE(line);
        // Set between blank lines, the text becomes a paragraph and so starts a line of the page,
        // where the first character matters.
        const std::string page = Page("usage: tool\nSummary.\n\n" + line + "\n");
        // The newlines on both sides make this match a complete line, so a stray or absent \&
        // fails the test.
        EXPECT_NE(page.find("\n" + escaped + "\n"), std::string::npos) << page;
    }
}

}  // namespace
