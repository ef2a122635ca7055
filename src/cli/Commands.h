#pragma once
// The commands of quorbix-pdb, each a function over its options and the streams it may use, so that
// tests run them in-process with streams of their own.

#include "interchange/PuzzleInput.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorbix::cli {

namespace ExitCode {
inline constexpr int Ok = 0;
inline constexpr int Failed = 1;   // bad input, a file that could not be written, problems found by check
inline constexpr int Rejected = 2; // a database that is unreadable or not one the editor opens; bad usage
} // namespace ExitCode

using interchange::TextFormat;

struct InfoOptions {
    std::vector<std::string> files;
    bool json = false;
};
int runInfo(const InfoOptions& options, std::ostream& out, std::ostream& err);

struct CheckOptions {
    std::vector<std::string> files;
    bool spelling = false;
    std::string dictionary; // a language or a dictionary file; empty: the default one
    std::string words;      // a word list in place of the editor's personal one
    unsigned jobs = 0;      // files checked at a time; 0: one for each core the process may use
};
int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);

struct ExportOptions {
    std::string file;
    TextFormat format = TextFormat::Json;
    std::string output; // empty: standard output
    bool force = false;
};
int runExport(const ExportOptions& options, std::ostream& out, std::ostream& err);

struct BuildOptions {
    std::string output;
    std::string input; // "-": standard input
    std::optional<TextFormat> format;
    std::optional<std::string> title;
    bool force = false;
};
int runBuild(const BuildOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

struct LayoutOptions {
    std::string phrase;
};
int runLayout(const LayoutOptions& options, std::ostream& out, std::ostream& err);

// The whole tool: parses the command line and runs the command it names.
int runQuorbixPdb(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace quorbix::cli
