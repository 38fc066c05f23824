/*
 * Looks up the first argument in a table of commands, parses the remaining words for the one found
 * and returns what its run function returns. Requested help goes to standard output with kExitOk,
 * while usage errors go to standard error with kExitUsage.
 */
#include "Zarnmap.h"

#include <cstdio>

#include "Command.h"
#include "Report.h"

namespace {

// This order is also the order of the help listing, and a name not in this table is reported as
// unknown.
const Command* const kCommands[] = {&kInfoCommand, &kRenderCommand, &kTmxCommand};

void PrintProgramHelp(std::FILE* stream) {
    std::fputs("usage: zarnmap COMMAND [--help] ...\n"
               "Inspects, renders and exports maps of the Zarn Map Editor.\n\n"
               "commands:\n",
               stream);
    for (const Command* command : kCommands) std::fprintf(stream, "  zarnmap %s %s\n", command->name, command->synopsis);
    std::fputs("\n'zarnmap COMMAND --help' tells more about a command.\n", stream);
}

int UsageError(const Command& command, const std::string& problem) {
    std::fprintf(stderr, "zarnmap %s: %s\nusage: zarnmap %s %s\n", command.name, problem.c_str(), command.name,
                 command.synopsis);
    return kExitUsage;
}

int RunCommand(const Command& command, const std::vector<std::string>& words) {
    CommandArguments arguments;
    std::string problem;
    if (!ParseCommandArguments(words, command.takesMaxPixels, arguments, problem))
        return UsageError(command, problem);
    // Answered before the operands are counted, so "zarnmap info --help" works without a map.
    if (arguments.help) {
        std::printf("usage: zarnmap %s %s\n%s", command.name, command.synopsis, command.help);
        return kExitOk;
    }
    // A command's run function may index its operands up to operandCount without checking; RunInfo
    // reads operands[0] on the strength of this test.
    if (static_cast<int>(arguments.operands.size()) != command.operandCount)
        return UsageError(command, "wants " + std::to_string(command.operandCount) + " operand" +
                                       (command.operandCount == 1 ? "" : "s") + ", not " +
                                       std::to_string(arguments.operands.size()));
    return command.run(arguments);
}

}  // namespace

int RunZarnmap(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        std::fputs("zarnmap: no command given\n", stderr);
        PrintProgramHelp(stderr);
        return kExitUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintProgramHelp(stdout);
        return kExitOk;
    }
    for (const Command* command : kCommands) {
        // The command's own name is left out: "info a.map" reaches RunCommand as the single word
        // "a.map".
        if (name == command->name) return RunCommand(*command, {arguments.begin() + 1, arguments.end()});
    }
    std::fprintf(stderr, "zarnmap: unknown command '%s'\n", name.c_str());
    PrintProgramHelp(stderr);
    return kExitUsage;
}
