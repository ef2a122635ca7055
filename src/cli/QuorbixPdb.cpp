#include "cli/Commands.h"

#include "QuorbixVersion.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>

namespace quorbix::cli {
namespace {

const std::map<std::string, TextFormat> kFormats{
    {"json", TextFormat::Json}, {"csv", TextFormat::Csv}, {"text", TextFormat::Text}};

const char* const kExitCodes =
    "Exit status: 0 success; 1 bad input, a file not written, or problems found by "
    "check; 2 a database unreadable or not one the editor opens, or a bad command line.";

// The option leaves the format's name in lower case, or empty when it is not given.
void AddFormatOption(CLI::App& command, std::string& name, const std::string& help) {
    command.add_option("--format", name, help)
        ->transform(CLI::IsMember(kFormats, CLI::ignore_case))
        ->type_name("FORMAT");
}

} // namespace

int RunQuorbixPdb(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{"Builds, inspects, checks and converts Quorbix puzzle databases (.pdb files).",
                 "quorbix-pdb"};
    app.set_version_flag("--version", std::string("quorbix-pdb ") + kFullVersion);
    app.require_subcommand(1);
    app.footer(kExitCodes);

    InfoOptions info;
    auto* infoCommand =
        app.add_subcommand("info", "Show each database's title, number of puzzles, blank puzzles "
                                   "and puzzles missing a category.");
    infoCommand->add_option("FILE", info.files, "Puzzle database files")->required();
    infoCommand->add_flag("--json", info.json, "One JSON object per file, one per line");

    CheckOptions check;
    auto* checkCommand = app.add_subcommand(
        "check",
        "Read each database as the editor's Open does and report what the editor's save would warn about, "
        "and puzzles whose phrase repeats an earlier puzzle's.");
    checkCommand->add_option("FILE", check.files, "Puzzle database files")->required();
    checkCommand->footer(
        "Exit status: 0 every file accepted and clean; 1 some file has problems; 2 some file "
        "was rejected or unreadable.");

    ExportOptions exported;
    auto* exportCommand = app.add_subcommand("export", "Write a database's puzzles as JSON, CSV or text.");
    exportCommand->add_option("FILE", exported.file, "Puzzle database file")->required();
    std::string exportFormat;
    AddFormatOption(*exportCommand, exportFormat,
                    "json (the default; build reads it back unchanged), csv or text (category, tab, phrase)");
    exportCommand->add_option("-o,--output", exported.output,
                              "Write to this file instead of standard output");

    BuildOptions build;
    std::string buildFormat;
    std::string buildTitle;
    auto* buildCommand = app.add_subcommand("build", "Build a database from JSON, CSV or text.");
    buildCommand->add_option("OUT", build.output, "The puzzle database to write")->required();
    buildCommand->add_option("--from", build.input, "The input file, or - for standard input")->required();
    AddFormatOption(*buildCommand, buildFormat,
                    "json, csv or text; else the input's extension tells (.json, .csv, .txt/.text/.tsv), and "
                    "standard input is JSON");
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
        "lines and lines starting with # are skipped. Nothing is written when the input has an error.");

    LayoutOptions layout;
    std::vector<std::string> layoutWords;
    auto* layoutCommand =
        app.add_subcommand("layout", "Show the board that the editor lays out for a phrase.");
    layoutCommand->add_option("PHRASE", layoutWords, "The phrase; several words may be given unquoted")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err) == 0 ? ExitCode::Ok : ExitCode::Rejected;
    }

    if (*infoCommand) {
        return RunInfo(info, out, err);
    }
    if (*checkCommand) {
        return RunCheck(check, out, err);
    }
    if (*exportCommand) {
        if (!exportFormat.empty()) {
            exported.format = kFormats.at(exportFormat);
        }
        return RunExport(exported, out, err);
    }
    if (*buildCommand) {
        if (!buildFormat.empty()) {
            build.format = kFormats.at(buildFormat);
        }
        if (*titleOption) {
            build.title = buildTitle;
        }
        return RunBuild(build, in, out, err);
    }
    for (const std::string& word : layoutWords) {
        layout.phrase += (layout.phrase.empty() ? "" : " ") + word;
    }
    return RunLayout(layout, out, err);
}

} // namespace quorbix::cli
