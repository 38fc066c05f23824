/*
 * Drives the program from its words to an exit status. RunZarnmap answers program help and
 * --version itself, then has ParseRequest find the command and check its options, operand count
 * and, for render, its output. The resulting Request carries either a usage problem, a wish for
 * help or arguments ready for the command's run function. RunsCommand asks the same parser whether
 * a run would follow, without starting it.
 */
#include "Zarnmap.h"

#include <cstdio>

#include "Command.h"
#include "RenderOutput.h"
#include "Report.h"
#include "ZarnVersion.h"

namespace {

bool IsProgramHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

// The pointer leads into the caller's table, which has to outlive the Request that holds it.
const Command* FindCommand(const std::string& name, std::span<const Command> commands) {
    for (const Command& command : commands) {
        if (name == command.text->name) return &command;
    }
    return nullptr;
}

// A command and what follows its name, parsed; `problem` says what makes it a usage error.
struct Request {
    const Command* command = nullptr;
    CommandArguments arguments;
    std::string problem;

    bool Runs() const { return command != nullptr && problem.empty() && !arguments.help; }
};

Request ParseRequest(const std::vector<std::string>& words, std::span<const Command> commands) {
    Request request;
    // An unknown name leaves `command` null and `problem` empty, so callers have to test the
    // pointer first.
    if (words.empty() || (request.command = FindCommand(words.front(), commands)) == nullptr) return request;
    const CommandText& command = *request.command->text;
    // The whole line is kept, name included, because RunInTilesProgram hands these words to the
    // other program as its arguments.
    request.arguments.words = words;
    // Help returns before the operand count is checked, so "render --help" needs no files.
    if (!ParseCommandArguments({words.begin() + 1, words.end()}, command.options, request.arguments,
                               request.problem) ||
        request.arguments.help)
        return request;
    const std::size_t operands = request.arguments.operands.size();
    // Operands are counted before the output is resolved, since ResolveRenderOutput reads the last
    // one. For example, "info" without a map gives "wants 1 operand, not 0".
    if (operands != static_cast<std::size_t>(command.operandCount))
        request.problem = "wants " + std::to_string(command.operandCount) + " operand" +
                          (command.operandCount == 1 ? "" : "s") + ", not " + std::to_string(operands);
    else if (command.options == CommandOptions::Render)
        ResolveRenderOutput(request.arguments, request.problem);
    return request;
}

void PrintProgramHelp(std::FILE* stream, std::span<const Command> commands) {
    std::fputs("usage: zarnmap COMMAND [--help] ...\n"
               "Inspects, renders and exports maps of the Zarn Map Editor.\n\n"
               "commands:\n",
               stream);
    for (const Command& command : commands)
        std::fprintf(stream, "  zarnmap %s %s\n", command.text->name, command.text->synopsis);
    std::fputs("\n'zarnmap COMMAND --help' tells more about a command; 'zarnmap --version' prints the\n"
               "version.\n"
               "\n"
               "exit status:\n"
               "  0  done\n"
               "  1  failed; one line on standard error says why\n"
               "  2  a usage error\n",
               stream);
}

// The command list goes to standard error here, while help that was asked for goes to standard
// output.
int ProgramUsageError(const std::string& problem, std::span<const Command> commands) {
    std::fprintf(stderr, "zarnmap: %s\n", problem.c_str());
    PrintProgramHelp(stderr, commands);
    return kExitUsage;
}

int UsageError(const CommandText& command, const std::string& problem) {
    std::fprintf(stderr, "zarnmap %s: %s\nusage: zarnmap %s %s\n", command.name, problem.c_str(), command.name,
                 command.synopsis);
    return kExitUsage;
}

}  // namespace

int RunZarnmap(const std::vector<std::string>& words, std::span<const Command> commands) {
    if (words.empty()) return ProgramUsageError("no command given", commands);
    if (IsProgramHelp(words.front())) {
        PrintProgramHelp(stdout, commands);
        return kExitOk;
    }
    if (words.front() == "--version") {
        std::printf("zarnmap %s\n", kZarnVersion);
        return kExitOk;
    }
    const Request request = ParseRequest(words, commands);
    if (request.command == nullptr) return ProgramUsageError("unknown command '" + words.front() + "'", commands);
    const CommandText& command = *request.command->text;
    // A problem outranks help: "info --help --bogus" is a usage error with status 2.
    if (!request.problem.empty()) return UsageError(command, request.problem);
    if (request.arguments.help) {
        std::printf("usage: zarnmap %s %s\n%s", command.name, command.synopsis, command.help);
        return kExitOk;
    }
    // By now the options are valid and the operand count is right, so run functions can index
    // their operands directly.
    return request.command->run(request.arguments);
}

// "--version" and the program's help words yield false, as long as no command in the table bears
// such a name.
bool RunsCommand(const std::vector<std::string>& words, std::span<const Command> commands) {
    return ParseRequest(words, commands).Runs();
}
