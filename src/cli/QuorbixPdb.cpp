/*
 * Parses the quorbix-pdb command line with CLI11 and runs the one command given. runCommand
 * registers info, check, export, build, layout, proof and picture, each filling its own options,
 * then dispatches on whichever command was parsed. A parse error other than a help or version
 * request becomes a single error line from badCommandLine. runQuorbixPdb wraps runCommand and
 * turns a failure to finish standard output into a failing status.
 */
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/RenderCommands.h"
#include "cli/StandardStreams.h"

#include "QuorbixVersion.h"
#include "interchange/PuzzleTexts.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace quorbix::cli {
namespace {

// Keys are the lower-case names that --format accepts; after parsing, the same map turns the
// chosen name into its TextFormat.
const std::map<std::string, TextFormat> kFormats{
    {"json", TextFormat::Json}, {"csv", TextFormat::Csv}, {"text", TextFormat::Text}};

// Each command's help ends with the statuses that command can return.
const char* const kToolExit =
    "Exit status: 0 success; 2 a bad command line; each command's --help gives its own.";
const char* const kInfoExit = "Exit status: 0 every file shown; 2 some file unreadable or not one the editor "
                              "opens, or a bad command line.";
const char* const kCheckExit =
    "Exit status: 0 every file accepted and clean; 1 some file has problems; 2 some "
    "file was rejected or unreadable, no dictionary or word list for --spelling, or a bad command line.";
const char* const kExportExit =
    "Exit status: 0 written; 1 the output not written; 2 the database unreadable or not one the editor "
    "opens, or a bad command line.";
const char* const kBuildExit = "Exit status: 0 written; 1 an input with errors or unreadable, or the output "
                               "not written; 2 an input format not known, or a bad command line.";
const char* const kLayoutExit =
    "Exit status: 0 shown; 1 the phrase does not fit the board; 2 a bad command line.";

// CLI11's own words for a bad command line, on one line that names the tool, with the way to help.
int badCommandLine(const CLI::App& app, const CLI::ParseError& error, int argc, const char* const* argv,
                   std::ostream& err) {
    // An empty filter lists every registered command, in the order they were added.
    const auto all = app.get_subcommands({});
    std::string commands;
    bool isCommand = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The first name has no separator, the last gets " and ", the rest ", "; with all seven
        // this gives "info, check, export, build, layout, proof and picture".
        commands += (i == 0 ? "" : i + 1 == all.size() ? " and " : ", ") + all[i]->get_name();
        // Whether the first argument names any of the commands, checked through each command's own
        // name matching.
        isCommand = isCommand || (argc >= 2 && all[i]->check_name(argv[1]));
    }
    const std::string known = "; the commands are " + commands + ".";
    // With no arguments at all the only thing to say is that a command is missing.
    if (argc < 2) {
        printError(err, "a command is required" + known);
        return ExitCode::Rejected;
    }
    const std::string first = argv[1];
    // A first word that neither starts with "-" nor names a command is reported as such; an option
    // such as "--bogus" falls through to CLI11's own message.
    if (!first.starts_with("-") && !isCommand) {
        printError(err, interchange::inQuotes(first) + " is not a command" + known);
        return ExitCode::Rejected;
    }
    std::string help = "quorbix-pdb --help";
    // With no filter this lists the commands actually parsed; when one was, help points at that
    // command's --help, else the tool's.
    for (const CLI::App* command : app.get_subcommands()) {
        help = "quorbix-pdb " + command->get_name() + " --help";
    }
    printError(err, error.what() + ("; " + interchange::inQuotes(help)) + " tells more.");
    return ExitCode::Rejected;
}

// The option leaves the format's name in lower case, or empty when it is not given.
void addFormatOption(CLI::App& command, std::string& name, const std::string& help) {
    // The ignore_case membership check rewrites the value to its map key, so "JSON" arrives as
    // "json", and any other value is a parse error.
    command.add_option("--format", name, help)
        ->transform(CLI::IsMember(kFormats, CLI::ignore_case))
        ->type_name("FORMAT");
}

int runCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{"Builds, inspects, checks and converts Quorbix puzzle databases (.pdb files).",
                 "quorbix-pdb"};
    // Asking for the version ends parsing with a ParseError whose exit code is 0, handled below
    // like --help.
    app.set_version_flag("--version", std::string("quorbix-pdb ") + kFullVersion);
    // Exactly one command is required; none, or two, is a parse error.
    app.require_subcommand(1);
    app.footer(kToolExit);

    InfoOptions info;
    auto* infoCommand =
        app.add_subcommand("info", "Show each database's title, number of puzzles, blank puzzles "
                                   "and puzzles missing a category.");
    infoCommand->add_option("FILE", info.files, "Puzzle database files")->required();
    infoCommand->add_flag("--json", info.json, "One JSON object per file, one per line");
    infoCommand->footer(kInfoExit);

    CheckOptions check;
    auto* checkCommand = app.add_subcommand(
        "check",
        "Read each database as the editor's Open does and report what the editor's save would warn about, "
        "puzzles whose phrase repeats an earlier puzzle's, in the same file or in a file given before it, and "
        "characters the editor's keys cannot type.");
    checkCommand->add_option("FILE", check.files, "Puzzle database files")->required();
    addSpellingOptions(*checkCommand, check,
                       "Also name each misspelled word of a phrase, with the dictionary's suggestions");
    // Zero or a negative number is rejected by the check.
    checkCommand
        ->add_option("-j,--jobs", check.jobs,
                     "Read and check N files at a time (the default: one for each processor core); the "
                     "output is the same")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    checkCommand->footer(kCheckExit);

    ExportOptions exported;
    auto* exportCommand = app.add_subcommand("export", "Write a database's puzzles as JSON, CSV or text.");
    exportCommand->add_option("FILE", exported.file, "Puzzle database file")->required();
    // Kept apart from exported.format so that an absent --format leaves that struct's default; it
    // is mapped after parsing.
    std::string exportFormat;
    addFormatOption(*exportCommand, exportFormat,
                    "json (the default; build reads it back unchanged), csv or text (category, tab, phrase)");
    exportCommand->add_option("-o,--output", exported.output,
                              "Write to this file instead of standard output");
    exportCommand->add_flag("--force", exported.force, "Replace the output file if it exists");
    exportCommand->footer(kExportExit);

    BuildOptions build;
    std::string buildFormat;
    std::string buildTitle;
    auto* buildCommand = app.add_subcommand("build", "Build a database from JSON, CSV or text.");
    buildCommand->add_option("OUT", build.output, "The puzzle database to write")->required();
    buildCommand->add_option("--from", build.input, "The input file, or - for standard input")->required();
    addFormatOption(*buildCommand, buildFormat,
                    "json, csv or text; else the input's extension tells (.json, .csv, .txt/.text/.tsv), and "
                    "standard input is JSON");
    // The option is kept so that whether --title was given can be asked; a title given as an empty
    // string still replaces the default.
    auto* titleOption = buildCommand->add_option(
        "--title", buildTitle,
        "The database title; like the editor's Change Database Title, it keeps 31 characters");
    buildCommand->add_flag("--force", build.force, "Replace OUT if it exists");
    buildCommand->footer(
        "JSON as export writes it: each puzzle gives \"rows\", or else \"board\", or else \"phrase\", and "
        "\"category\"; what else it gives must agree with them. CSV: a first line naming at least the "
        "columns category and phrase, or all of number, "
        "category, phrase, row1, row2, row3, row4 (the order of the lines numbers the puzzles). Text: "
        "category, a tab and the phrase on each line; blank "
        "lines and lines starting with # are skipped, except that a first line \"# title: TITLE\" gives the "
        "title. Nothing is written when the input has an error.\n\n" +
        std::string(kBuildExit));

    LayoutOptions layout;
    // The words are joined with single spaces after parsing, so `layout hello world` gives the
    // same phrase as `layout "hello world"`.
    std::vector<std::string> layoutWords;
    auto* layoutCommand =
        app.add_subcommand("layout", "Show the board that the editor lays out for a phrase.");
    layoutCommand->add_option("PHRASE", layoutWords, "The phrase; several words may be given unquoted")
        ->required();
    layoutCommand->footer(kLayoutExit);

    RenderCommands render;
    // The proof and picture commands land in render, which the dispatch below tests.
    addRenderCommands(app, render);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) { // --help or --version
            // app.exit prints the help or version text; a nonzero result from it becomes Rejected.
            return app.exit(error, out, err) == 0 ? ExitCode::Ok : ExitCode::Rejected;
        }
        return badCommandLine(app, error, argc, argv, err);
    }

    // A command converts to true only when it was parsed, and exactly one was.
    if (*infoCommand) {
        return runInfo(info, out, err);
    }
    if (*checkCommand) {
        return runCheck(check, out, err);
    }
    if (*exportCommand) {
        if (!exportFormat.empty()) {
            // at cannot miss here: the option's check already limited the name to the map's keys.
            exported.format = kFormats.at(exportFormat);
        }
        return runExport(exported, out, err);
    }
    if (*buildCommand) {
        if (!buildFormat.empty()) {
            build.format = kFormats.at(buildFormat);
        }
        // Only an explicit --title sets the title.
        if (*titleOption) {
            build.title = buildTitle;
        }
        return runBuild(build, in, out, err);
    }
    if (*render.proof || *render.picture) {
        // proof and picture are handed on with the original argv rather than with the parsed
        // options.
        return runRenderTool(render, argc, argv, out, err);
    }
    // Only layout is left once every other command has been ruled out.
    for (const std::string& word : layoutWords) {
        layout.phrase += (layout.phrase.empty() ? "" : " ") + word;
    }
    return runLayout(layout, out, err);
}

} // namespace

int runQuorbixPdb(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = runCommand(argc, argv, in, out, err);
    // Output that never arrived is no success, whatever the command made of its work.
    if (const auto lost = finishOutput(out)) {
        printError(err, "standard output could not be written: " + *lost + ".");
        // max keeps a worse status: Ok (0) becomes Failed (1), while a Rejected (2) stays 2.
        return std::max(status, ExitCode::Failed);
    }
    return status;
}

} // namespace quorbix::cli
