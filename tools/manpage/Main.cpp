// Writes a program's manual page from its --help and --version output:
//   manpage OUT.1 PROGRAM NAME DATE [SECTIONS.man ...]
// Entries of the help that name one of the program's commands get that command's --help; the
// SECTIONS files (man(7) markup) follow, in the order given.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HelpPage.h"

namespace {

// What the program printed to standard output, or nothing unless it exited with 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments, std::string& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The files' text one after the other, or false when one cannot be read.
bool ReadFiles(char** names, int count, std::string& text) {
    for (int i = 0; i < count; ++i) {
        std::ifstream file(names[i], std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        if (!file) return false;
        text += content.str();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: manpage OUT.1 PROGRAM NAME DATE [SECTIONS.man ...]\n", stderr);
        return 2;
    }
    const std::string out = argv[1], program = argv[2];
    PageHeader header{argv[3], "", argv[4]};
    std::string help;
    if (!RunProgram(program, {"--help"}, help) || !RunProgram(program, {"--version"}, header.version)) {
        std::fprintf(stderr, "manpage: %s --help or --version failed\n", program.c_str());
        return 1;
    }
    header.version = header.version.substr(0, header.version.find('\n'));
    std::string sections;
    if (!ReadFiles(argv + 5, argc - 5, sections)) {
        std::fputs("manpage: a SECTIONS file cannot be read\n", stderr);
        return 1;
    }
    const CommandHelp commandHelp = [&](const std::string& term) {
        std::istringstream words(term);
        std::string name, command, text;
        if (words >> name >> command && name == header.name && !RunProgram(program, {command, "--help"}, text))
            text.clear();
        return text;
    };
    std::ofstream page(out, std::ios::binary);
    page << HelpPage(header, help, commandHelp, sections);
    page.close();
    if (page) return 0;
    std::fprintf(stderr, "manpage: %s cannot be written\n", out.c_str());
    return 1;
}
