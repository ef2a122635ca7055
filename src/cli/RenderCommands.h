#pragma once
// proof and picture draw with Qt, which the other commands never load: quorbix-pdb reads their command
// lines as it reads every other, then runs quorbix-pdb-render, a program of its own, with the same
// arguments, and passes on what it prints and its exit status.

#include "cli/Commands.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace CLI {
class App;
}

namespace quorbix::cli {

struct ProofOptions {
    std::string file;
    std::string output;
    bool force = false;
    std::string paper;     // "a4" or "letter"; empty: the locale's
    CheckOptions spelling; // as check --spelling takes it; its files are not used
};

struct PictureOptions {
    std::string file;
    std::int16_t puzzle = 1;
    std::string output;
    bool force = false;
    int width = 0; // in pixels; 0: the board's size on a 96-dpi screen
};

inline constexpr int kLargestPictureWidth = 4096;
// What proof and picture call their input when refusing to write over it.
inline constexpr const char* kDrawnInput = "the database being drawn";

struct RenderCommands {
    CLI::App* proof = nullptr;
    CLI::App* picture = nullptr;
    ProofOptions proofOptions;
    PictureOptions pictureOptions;
};

// Adds proof and picture to `app`; what they are given lands in `commands`.
void addRenderCommands(CLI::App& app, RenderCommands& commands);
// --spelling (its help being `spellingHelp`), --dictionary and --words, as check and proof take them.
void addSpellingOptions(CLI::App& command, CheckOptions& options, const std::string& spellingHelp);

// Runs quorbix-pdb-render with argv[1] onwards, passing on its standard output and error; its exit
// status, or Failed after saying why it could not run or that standard output is the database itself.
int runRenderTool(const RenderCommands& commands, int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err);

// Publishes a drawing of `what` ("the picture"): to standard output when `output` names it, else as a
// new file that replaces an existing one only with --force. Ok, or Failed after saying why; an empty
// drawing is one that could not be drawn, and nothing is written.
int publishDrawing(const std::string& what, std::span<const char> drawing, const std::string& output,
                   bool force, std::ostream& out, std::ostream& err);

} // namespace quorbix::cli
