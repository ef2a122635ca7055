/*
 * Parses the render tool's command line, checks for a usable font, and runs the one command given.
 */
#include "render/tool/RenderTool.h"

#include "render/BoardPicture.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace quorbix::render {

int runRenderCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Draws pictures of puzzles for quorbix-pdb.", "quorbix-pdb"};
    app.require_subcommand(1);
    cli::RenderCommands commands;
    cli::addRenderCommands(app, commands);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a parse error with exit code 0; app.exit prints the help.
        if (error.get_exit_code() == 0) { // --help
            return app.exit(error, out, err) == 0 ? cli::ExitCode::Ok : cli::ExitCode::Rejected;
        }
        err << "quorbix-pdb: " << error.what() << '\n';
        return cli::ExitCode::Rejected;
    }
    // Checked after parsing, so that --help and bad arguments need no font, and before either
    // command runs.
    if (!fontsInstalled(err)) {
        return cli::ExitCode::Failed;
    }
    // With exactly one subcommand required, anything that is not proof is picture.
    if (*commands.proof) {
        return runProof(commands.proofOptions, out, err);
    }
    return runPicture(commands.pictureOptions, out, err);
}

bool fontsInstalled(std::ostream& err) {
    if (fontsDrawLetters()) {
        return true;
    }
    err << "quorbix-pdb: no font is installed to draw the letters with, so nothing was written; install one "
           "such as fonts-dejavu-core or fonts-liberation.\n";
    return false;
}

} // namespace quorbix::render
