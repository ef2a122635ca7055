/*
 * Registers the proof and picture commands, and runs them by spawning a separate renderer program
 * with the same arguments. The renderer is found next to the running executable, its standard
 * output and error come back through two pipes that relay copies into this program's streams, and
 * its exit status becomes this program's. Before spawning, a standard output that is the database
 * itself is refused here, since the renderer only ever sees a pipe. publishDrawing writes a
 * finished drawing either to standard output or, through writeOutputFile, to a named file.
 */
#include "cli/RenderCommands.h"

#include "cli/CommandIo.h"
#include "cli/OutputFile.h"
#include "interchange/PuzzleTexts.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed to posix_spawn so that the renderer inherits it.
extern char** environ;

namespace quorbix::cli {
namespace {

const char* const kRenderToolName = "quorbix-pdb-render";

const char* const kProofExit = "Exit status: 0 written; 1 the output not written; 2 the database unreadable "
                               "or not one the editor opens, "
                               "no dictionary for --spelling, or a bad command line.";
const char* const kPictureExit = "Exit status: 0 written; 1 the output not written; 2 the database "
                                 "unreadable or not one the editor opens, "
                                 "no such puzzle, or a bad command line.";

// The programs beside the running one: the installed renderer lies in the libexec folder, at the same
// distance from the bin folder under every prefix; in the build tree it lies beside quorbix-pdb.
std::optional<std::filesystem::path> findRenderTool(std::string& looked) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        looked = "the folder of quorbix-pdb, which the system does not tell: " + error.message();
        return std::nullopt;
    }
    // The libexec location is tried first, then the executable's own folder; lexically_normal
    // collapses the ".." parts of the relative libexec path.
    const std::array<std::filesystem::path, 2> places{
        (self.parent_path() / QUORBIX_LIBEXEC_FROM_BINDIR / kRenderToolName).lexically_normal(),
        self.parent_path() / kRenderToolName};
    for (const auto& place : places) {
        looked += (looked.empty() ? "" : " and ") + place.string();
        // The first executable candidate wins.
        if (::access(place.c_str(), X_OK) == 0) {
            return place;
        }
    }
    return std::nullopt;
}

// Copies everything the two pipes carry into the two streams until both are closed.
void relay(int outPipe, int errPipe, std::ostream& out, std::ostream& err) {
    std::array<pollfd, 2> pipes{pollfd{outPipe, POLLIN, 0}, pollfd{errPipe, POLLIN, 0}};
    std::array<std::ostream*, 2> streams{&out, &err};
    std::array<char, 65536> chunk;
    int open = 2;
    while (open > 0) {
        // An infinite timeout: poll waits until some pipe has data or is closed; an interrupted
        // poll is retried, and any other poll error ends the relay early.
        if (::poll(pipes.data(), pipes.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0) {
                continue;
            }
            // Up to 64 KiB per ready pipe and round; a hangup without data reads 0 and closes that
            // slot.
            const ssize_t got = ::read(pipes[i].fd, chunk.data(), chunk.size());
            if (got > 0) {
                streams[i]->write(chunk.data(), got);
            } else if (got == 0 || errno != EINTR) {
                pipes[i].fd = -1; // poll passes over it from now on
                --open;
            }
        }
    }
    // Everything relayed is flushed before the child's status is collected.
    out.flush();
    err.flush();
}

} // namespace

void addSpellingOptions(CLI::App& command, CheckOptions& options, const std::string& spellingHelp) {
    command.add_flag("--spelling", options.spelling, spellingHelp);
    command
        .add_option("--dictionary", options.dictionary,
                    "The dictionary's language (en_US when installed, else the first found) or "
                    "its .aff or .dic file")
        ->type_name("LANGUAGE");
    command
        .add_option("--words", options.words,
                    "A word list (one word a line) to accept, in place of the editor's own")
        ->type_name("FILE");
}

void addRenderCommands(CLI::App& app, RenderCommands& commands) {
    ProofOptions& proof = commands.proofOptions;
    commands.proof = app.add_subcommand(
        "proof", "Write a proof sheet as PDF: every puzzle, six to a page, with its number, category and "
                 "board, and its problems named in the margin.");
    commands.proof->add_option("FILE", proof.file, "Puzzle database file")->required();
    commands.proof->add_option("-o,--output", proof.output, "The PDF file to write, or - for standard output")
        ->required();
    commands.proof->add_flag("--force", proof.force, "Replace the output file if it exists");
    // The check rewrites the paper name to lower case, so "A4" arrives as "a4".
    commands.proof
        ->add_option("--paper", proof.paper, "a4 or letter; without it, the paper of the system's locale")
        ->transform(CLI::IsMember({"a4", "letter"}, CLI::ignore_case))
        ->type_name("PAPER");
    addSpellingOptions(*commands.proof, proof.spelling, "Also name each puzzle's misspelled words");
    commands.proof->footer(kProofExit);

    PictureOptions& picture = commands.pictureOptions;
    commands.picture = app.add_subcommand(
        "picture",
        "Draw one puzzle's board as the editor shows it, as PNG or SVG by the output's extension.");
    commands.picture->add_option("FILE", picture.file, "Puzzle database file")->required();
    // Puzzle numbers run from 1 to kStoreSlots.
    commands.picture->add_option("--puzzle", picture.puzzle, "The puzzle's number (1 by default)")
        ->check(CLI::Range(1, static_cast<int>(kStoreSlots)));
    commands.picture
        ->add_option("-o,--output", picture.output,
                     "The .png or .svg file to write, or - for PNG on standard output")
        ->required();
    commands.picture->add_flag("--force", picture.force, "Replace the output file if it exists");
    commands.picture
        ->add_option("--width", picture.width,
                     "The picture's width in pixels (the board's size on a 96-dpi screen by default)")
        ->check(CLI::Range(16, kLargestPictureWidth));
    commands.picture->footer(kPictureExit);
}

int runRenderTool(const RenderCommands& commands, int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
    // The renderer's standard output is a pipe to this program: only here can standard output be seen
    // to be the database itself.
    const bool proof = commands.proof->parsed();
    const std::string& file = proof ? commands.proofOptions.file : commands.pictureOptions.file;
    const std::string& output = proof ? commands.proofOptions.output : commands.pictureOptions.output;
    // Only a standard-output target is checked here, without --force, since standard output is
    // never a file to replace; a named output file is left to the renderer.
    if (namesStandardOutput(output) &&
        !mayWriteOutput(proof ? "proof" : "picture", kDrawnInput, file, output, false, err)) {
        return ExitCode::Failed;
    }
    std::string looked;
    const auto tool = findRenderTool(looked);
    if (!tool) {
        // argv[1] is the command as typed, so the message names proof or picture.
        printError(err, std::string(argv[1]) + " needs " + kRenderToolName + ", which is not installed (looked for " +
                            looked + ").");
        return ExitCode::Failed;
    }
    // The renderer's path becomes its argv[0], followed by every argument after the program's own
    // name, ending with the null entry that posix_spawn requires.
    std::vector<const char*> args{tool->c_str()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);

    std::array<int, 2> outPipe{};
    std::array<int, 2> errPipe{};
    // Close-on-exec keeps every pipe end out of the renderer except the two copies that dup2
    // places on descriptors 1 and 2, where that flag does not carry over.
    if (::pipe2(outPipe.data(), O_CLOEXEC) != 0 || ::pipe2(errPipe.data(), O_CLOEXEC) != 0) {
        printError(err, std::string(kRenderToolName) + " could not be started: " + std::strerror(errno) + ".");
        return ExitCode::Failed;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, tool->c_str(), &actions, nullptr,
                                      const_cast<char* const*>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // Output is relayed only from a running renderer; the read ends close either way.
    if (spawned == 0) {
        relay(outPipe[0], errPipe[0], out, err);
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (spawned != 0) {
        printError(err, interchange::inQuotes(tool->string()) + " could not be started: " + std::strerror(spawned) +
                            ".");
        return ExitCode::Failed;
    }
    int status = 0;
    // Waiting is retried while signals interrupt it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit status is passed on as this program's own, so the exit statuses listed in
    // proof's and picture's help come from the renderer.
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    printError(err, std::string(kRenderToolName) + " was stopped by signal " + std::to_string(WTERMSIG(status)) +
                        "; nothing was written.");
    return ExitCode::Failed;
}

int publishDrawing(const std::string& what, std::span<const char> drawing, const std::string& output,
                   bool force, std::ostream& out, std::ostream& err) {
    if (drawing.empty()) {
        printError(err, what + " could not be drawn; nothing was written.");
        return ExitCode::Failed;
    }
    // Standard output gets the raw bytes; Ok only when the stream is still good after the flush.
    if (namesStandardOutput(output)) {
        out.write(drawing.data(), static_cast<std::streamsize>(drawing.size()));
        out.flush();
        return out ? ExitCode::Ok : ExitCode::Failed;
    }
    // Without --force, a file that appears under the name meanwhile is not replaced either.
    const OutputMode mode = force ? OutputMode::Replace : OutputMode::CreateNew;
    // The same bytes are viewed as unsigned for writeOutputFile.
    const auto* data = reinterpret_cast<const std::uint8_t*>(drawing.data());
    return writeOutputFile(output, {data, drawing.size()}, mode, err) ? ExitCode::Ok : ExitCode::Failed;
}

} // namespace quorbix::cli
