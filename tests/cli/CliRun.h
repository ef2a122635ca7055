#pragma once
// Runs quorbix-pdb two ways: in-process through the command library with streams of our own, and as
// the real executable with files for its standard streams.

#include "TempFolder.h"
#include "cli/Commands.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace quorbix::testing {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline ToolResult RunInProcess(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "quorbix-pdb");
    std::vector<const char*> argv;
    for (const auto& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ToolResult result;
    result.status = cli::runQuorbixPdb(static_cast<int>(argv.size()), argv.data(), in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The tool and its arguments as a shell command.
inline std::string CommandLine(const std::vector<std::string>& args) {
    std::string command = ShellQuoted(QUORBIX_PDB);
    for (const auto& arg : args) {
        command.append(1, ' ').append(ShellQuoted(arg));
    }
    return command;
}

// `prefix` goes before the command, as a shell reads it: variables to set, or a program that runs the
// tool, such as setpriv.
inline ToolResult RunBinary(const std::vector<std::string>& args, const std::string& input = "",
                            const std::string& prefix = "") {
    TempFolder streams;
    const std::string in = streams.file("in");
    const std::string out = streams.file("out");
    const std::string err = streams.file("err");
    WriteBytes(in, {input.begin(), input.end()});
    const std::string command = prefix + CommandLine(args) + " < " + ShellQuoted(in) + " > " + ShellQuoted(out) +
                                " 2> " + ShellQuoted(err);
    const int raw = std::system(command.c_str());
    ToolResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto outBytes = ReadBytes(out);
    const auto errBytes = ReadBytes(err);
    result.out.assign(outBytes.begin(), outBytes.end());
    result.err.assign(errBytes.begin(), errBytes.end());
    return result;
}

// The tool with the arguments and the shell's redirections of its standard input and output as
// given; standard error is caught.
inline ToolResult RunRedirected(const std::vector<std::string>& args, const std::string& redirections) {
    TempFolder streams;
    const std::string err = streams.file("err");
    const std::string command = CommandLine(args) + " " + redirections + " 2> " + ShellQuoted(err);
    const int raw = std::system(command.c_str());
    ToolResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto errBytes = ReadBytes(err);
    result.err.assign(errBytes.begin(), errBytes.end());
    return result;
}

// The path in double quotes, as the tool's messages name files.
inline std::string Quoted(const std::string& path) {
    std::string quoted(1, '"');
    quoted.append(path).push_back('"');
    return quoted;
}

inline std::string DataFile(const std::string& name) {
    return std::string(QUORBIX_TEST_DATA) + "/" + name;
}

} // namespace quorbix::testing
