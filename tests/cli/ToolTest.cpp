// The real executable, as scripts run it: streams, exit codes, pipes and files left alone.

#include "CliRun.h"
#include "FileSystemDoubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

using quorbix::testing::DataFile;
using quorbix::testing::kNoDeviceNode;
using quorbix::testing::MakeDeviceNode;
using quorbix::testing::MakeFifo;
using quorbix::testing::Quoted;
using quorbix::testing::ReadBytes;
using quorbix::testing::RunBinary;
using quorbix::testing::ShellQuoted;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

TEST(Tool, HelpVersionAndBadCommandLines) {
    const auto version = RunBinary({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quorbix-pdb 1.0.0\n");

    const auto help = RunBinary({"--help"});
    EXPECT_EQ(help.status, 0);
    // Each name only has to appear somewhere in the top-level help, found by substring search. A
    // reordered or reworded help passes as long as all five names are still in it.
    for (const char* command : {"info", "check", "export", "build", "layout"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    // The loop variable is a std::string rather than a const char*, so "quorbix-pdb " + command
    // below builds a string. Two character pointers cannot be added together.
    for (const std::string command : {"info", "check", "export", "build", "layout"}) {
        const auto commandHelp = RunBinary({command, "--help"});
        EXPECT_EQ(commandHelp.status, 0) << command;
        EXPECT_NE(commandHelp.out.find("quorbix-pdb " + command), std::string::npos) << commandHelp.out;
    }
    // Only build's help is required to mention --force here, although the export tests further
    // down also pass --force.
    EXPECT_NE(RunBinary({"build", "--help"}).out.find("--force"), std::string::npos);

    // Each command's help ends with the statuses that command returns, and no other's.
    const struct {
        // The command whose help is run, paired with the exact wording its help must end with.
        const char* command;
        const char* exits;
    } helps[] = {
        {"info",
         "0 every file shown; 2 some file unreadable or not one the editor opens, or a bad command line."},
        {"check", "0 every file accepted and clean; 1 some file has problems; 2 some file was rejected or "
                  "unreadable, no dictionary or word list for --spelling, or a bad command line."},
        {"export",
         "0 written; 1 the output not written; 2 the database unreadable or not one the editor opens, "
         "or a bad command line."},
        {"build", "0 written; 1 an input with errors or unreadable, or the output not written; 2 an input "
                  "format not known, or a bad command line."},
        {"layout", "0 shown; 1 the phrase does not fit the board; 2 a bad command line."},
    };
    for (const auto& h : helps) {
        const std::string out = RunBinary({h.command, "--help"}).out;
        // The status text must close the help, come after a blank line and "Exit status: ", and be
        // followed by exactly one newline.
        EXPECT_TRUE(out.ends_with(std::string("\n\nExit status: ") + h.exits + "\n")) << out;
        // find and rfind return the same position only when "Exit status" occurs at most once.
        // Together with the ends_with check, this means it occurs exactly once per help.
        EXPECT_EQ(out.find("Exit status"), out.rfind("Exit status")) << out;
    }

    // Four bad lines: no arguments at all, an unknown command, info without FILE, and export with
    // an unknown format. Each must leave standard output empty, say something on standard error,
    // and exit 2.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{},
                                                  {"rename", "a.pdb"},
                                                  {"info"},
                                                  {"export", "a.pdb", "--format", "xml"}}) {
        const auto result = RunBinary(wrong);
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

// Each case runs the binary with the given standard input and checks the status. Where the case
// fixes err, the whole of standard error must match it. In every case, each line of standard error
// must begin with the tool's prefix.
TEST(Tool, EveryErrorLineNamesTheTool) {
    // This tail ends both the unknown-command message and the missing-command message. It lists
    // seven commands, including proof and picture.
    const std::string commands = "; the commands are info, check, export, build, layout, proof and picture.\n";
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string err; // the whole of it, where the test fixes it
    } cases[] = {
        {{"frobnicate"}, "", 2, "quorbix-pdb: \"frobnicate\" is not a command" + commands},
        {{}, "", 2, "quorbix-pdb: a command is required" + commands},
        {{"info"}, "", 2, "quorbix-pdb: FILE is required; \"quorbix-pdb info --help\" tells more.\n"},
        {{"info", "/no/such.pdb"},
         "",
         2,
         "quorbix-pdb: \"/no/such.pdb\" could not be read: No such file or directory.\n"},
        {{"export", DataFile("other-palm-database.pdb")}, "", 2, ""},
        // Shorter than a header: judged by the header test, not called cut short.
        {{"info", DataFile("short-text-file.pdb")},
         "",
         2,
         "quorbix-pdb: " + Quoted(DataFile("short-text-file.pdb")) +
             " does not appear to be a Quorbix Puzzle Database.\n"},
        {{"export", DataFile("three-puzzles.pdb"), "--format", "xml"}, "", 2, ""},
        {{"build", "/no/such/folder/out.pdb", "--from", "-", "--format", "text"}, "A\tB ~\nC\n", 1, ""},
        {{"build", "/no/such/folder/out.pdb", "--from", "/no/such.txt"}, "", 1, ""},
        {{"build", "/no/such/folder/out.pdb", "--from", "in.dat"}, "", 2, ""},
        {{"layout", "UNCOPYRIGHTABLE"}, "", 1, ""},
    };
    for (const auto& c : cases) {
        const auto result = RunBinary(c.args, c.input);
        EXPECT_EQ(result.status, c.status) << result.err;
        // An empty err leaves the exact wording unchecked, so only the status and the prefix rule
        // below apply to that case.
        if (!c.err.empty()) {
            EXPECT_EQ(result.err, c.err);
        }
        // An empty standard error would give the line loop nothing to check, so a silent failure
        // would pass it. ASSERT stops the test there instead.
        ASSERT_FALSE(result.err.empty());
        std::istringstream lines(result.err);
        // getline drops each '\n', so a final newline yields no empty last line. An empty line in
        // the middle would still fail starts_with.
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.starts_with("quorbix-pdb: ")) << line;
        }
    }
}

// A name can hold any byte but "/" and NUL: escapes and line ends in it are shown escaped, so that it
// neither steers the terminal nor passes for a line of its own.
TEST(Tool, NamesInMessagesAreEscaped) {
    TempFolder folder;
    const std::string odd = folder.file("a\x1b[2J\nquorbix-pdb: fake \u009b.pdb");
    // In the shown form, each control character in the name appears as a backslash-x escape. The
    // folder part of the path is unchanged.
    const std::string shown = folder.file("a\\x1b[2J\\x0aquorbix-pdb: fake \\x9b.pdb");
    // A carriage return and line feed in a name are shown as \x0d\x0a, as the third case expects.
    const std::string input = folder.file("in\r\n.dat");
    // The content is valid text format, but the .dat name means build stops at guessing the format
    // and never parses it.
    WriteBytes(input, {'X', '\t', 'O', 'K', '\n'});
    // In the second case the phrase after the tab is "OK ~": O, K, space and ~ are positions 1 to
    // 4, hence "position 4". That error is followed by a count line that names the unwritten
    // output in its escaped form.
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        int status;
        std::string err;
    } cases[] = {
        {{"build", folder.file("out.pdb"), "--from", odd, "--format", "text"},
         "",
         1,
         "quorbix-pdb: \"" + shown + "\" could not be read: No such file or directory.\n"},
        {{"build", odd, "--from", "-", "--format", "text"},
         "X\tOK ~\n",
         1,
         "quorbix-pdb: standard input: line 1: The character \"~\" at position 4 cannot be placed on the "
         "board.\n"
         "quorbix-pdb: 1 error; \"" +
             shown + "\" was not written.\n"},
        {{"build", folder.file("out.pdb"), "--from", input},
         "",
         2,
         "quorbix-pdb: the format of \"" + folder.file("in\\x0d\\x0a.dat") +
             "\" is not known by its name; give --format json, csv or text.\n"},
        {{"export", odd},
         "",
         2,
         "quorbix-pdb: \"" + shown + "\" could not be read: No such file or directory.\n"},
        {{"\x1b[2J"},
         "",
         2,
         "quorbix-pdb: \"\\x1b[2J\" is not a command; the commands are info, check, export, build, "
         "layout, proof and picture.\n"},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the expected message, because the arguments themselves hold
        // terminal escapes.
        SCOPED_TRACE(c.err);
        const auto result = RunBinary(c.args, c.stdinText);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
    }
    // What build writes, and what it says it wrote.
    const auto built =
        RunBinary({"build", odd, "--from", "-", "--format", "text", "--title", "T"}, "X\tOK\n");
    // The same stdin without "~" is accepted, and build writes to the raw odd name. Only the
    // report of what it wrote uses the escaped form.
    EXPECT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out, "Wrote \"" + shown + "\": 1 puzzle, titled \"T\".\n");
    // The file exists under the unescaped name, so escaping changes messages only, never the path
    // that is opened.
    EXPECT_TRUE(std::filesystem::exists(odd));
    // Export to an existing path without --force is refused. The refusal quotes the path escaped
    // as well.
    const auto exists = RunBinary({"export", DataFile("three-puzzles.pdb"), "-o", odd});
    EXPECT_EQ(exists.err, "quorbix-pdb: \"" + shown + "\" already exists; give --force to replace it.\n");
    const auto checked = RunBinary({"check", odd});
    // Check escapes the name in its standard output report, not just in error messages.
    EXPECT_EQ(checked.out, shown + ": OK, 1 puzzle\n");
}

// Check's status is the worst outcome over all files, whatever their order: 0 clean, 1 problems, 2
// rejected or unreadable. For example, {rejected, problems} is 2, not the 1 of the last file.
TEST(Tool, CheckExitStatusIsTheWorstFileFound) {
    const std::string clean = DataFile("one-blank-puzzle.pdb");
    const std::string problems = DataFile("three-puzzles.pdb");
    const std::string rejected = DataFile("newer-format.pdb");
    const struct {
        std::vector<std::string> files;
        int status;
    } cases[] = {{{clean}, 0},
                 {{clean, problems}, 1},
                 {{problems, rejected, clean}, 2},
                 {{rejected, problems}, 2}, // a later file with problems does not lower it
                 {{"/no/such.pdb", clean, problems}, 2},
                 {{"/no/such.pdb"}, 2}};
    for (const auto& c : cases) {
        std::vector<std::string> args{"check"};
        // The file list follows the command name, in the order the case gives.
        args.insert(args.end(), c.files.begin(), c.files.end());
        const auto result = RunBinary(args);
        // Standard output is printed on failure because check reports each file there.
        EXPECT_EQ(result.status, c.status) << result.out;
        // Even a missing file leaves standard error empty, since check puts every per-file report
        // on standard output.
        EXPECT_EQ(result.err, "");
    }
}

// Default export output is fed to build on standard input with no --format. Build must accept it
// as it is and rebuild the source byte for byte, for both a small file and one with 255 puzzles.
TEST(Tool, ExportPipedIntoBuildGivesTheSameBytes) {
    TempFolder folder;
    for (const char* name : {"three-puzzles.pdb", "full-255-puzzles.pdb"}) {
        const auto exported = RunBinary({"export", DataFile(name)});
        ASSERT_EQ(exported.status, 0) << exported.err;
        // The output is named after its source inside the temporary folder, so the two runs write
        // separate files.
        const std::string output = folder.file(name);
        const auto built = RunBinary({"build", output, "--from", "-"}, exported.out);
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_EQ(ReadBytes(output), ReadBytes(DataFile(name))) << name;
    }
}

TEST(Tool, BuildReadsTheFormatFromTheExtension) {
    TempFolder folder;
    // The bytes are a "category,phrase" header line followed by one row, X and OK.
    WriteBytes(folder.file("in.csv"), {'c', 'a', 't', 'e', 'g',  'o', 'r', 'y', ',', 'p', 'h',
                                       'r', 'a', 's', 'e', '\n', 'X', ',', 'O', 'K', '\n'});
    const auto csv = RunBinary({"build", folder.file("csv.pdb"), "--from", folder.file("in.csv")});
    EXPECT_EQ(csv.status, 0) << csv.err;
    // With no --title given, the rebuilt database carries the title "Unnamed Puzzle Database",
    // seen as the text export's first line.
    EXPECT_EQ(RunBinary({"export", folder.file("csv.pdb"), "--format", "text"}).out,
              "# title: Unnamed Puzzle Database\nX\tOK\n");

    WriteBytes(folder.file("in.dat"), {'X', '\t', 'O', 'K', '\n'});
    const auto unknown = RunBinary({"build", folder.file("dat.pdb"), "--from", folder.file("in.dat")});
    // The same tab-separated content in a .dat file is refused with 2, because the extension names
    // no format.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("give --format"), std::string::npos) << unknown.err;
    // This run succeeds without --force, which is only possible if the refused run above left no
    // dat.pdb behind.
    EXPECT_EQ(
        RunBinary({"build", folder.file("dat.pdb"), "--from", folder.file("in.dat"), "--format", "text"})
            .status,
        0);
}

TEST(Tool, BuildReplacesAnExistingFileOnlyWithForce) {
    TempFolder folder;
    const std::string output = folder.file("kept.pdb");
    const std::vector<std::uint8_t> before{'o', 'l', 'd'};
    WriteBytes(output, before);

    // Without --force, an existing output stops build with 1, and the old three bytes stay.
    const auto refused = RunBinary({"build", output, "--from", "-", "--format", "text"}, "X\tNEW\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "quorbix-pdb: \"" + output + "\" already exists; give --force to replace it.\n");
    EXPECT_EQ(ReadBytes(output), before);

    const auto badInput =
        RunBinary({"build", output, "--from", "-", "--format", "text", "--force"}, "X\tNEW ~\n");
    EXPECT_EQ(badInput.status, 1);
    EXPECT_EQ(ReadBytes(output), before);

    const auto forced =
        RunBinary({"build", output, "--from", "-", "--format", "text", "--force"}, "X\tNEW\n");
    // With --force and clean input, the file is replaced, and exporting it shows the new phrase.
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(RunBinary({"export", output, "--format", "text"}).out,
              "# title: Unnamed Puzzle Database\nX\tNEW\n");
    // Only the database is left in the folder: no temporary file of the atomic write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A FIFO would hold a reader or writer forever, and a device would be replaced by a regular file (or,
// as root, /dev/null itself): both are refused at once, for reading and as an output.
TEST(Tool, NamesThatAreNotRegularFilesAreRefused) {
    TempFolder folder;
    const std::string fifo = folder.file("fifo.pdb");
    // A FIFO must be makeable. A device node may not be, and then its cases are dropped and
    // kNoDeviceNode is printed as the reason.
    ASSERT_TRUE(MakeFifo(fifo));
    std::vector<std::string> specials{fifo};
    const std::string device = folder.file("null.pdb");
    if (MakeDeviceNode(device)) {
        specials.push_back(device);
    } else {
        std::cout << "The device node cases are left out: " << kNoDeviceNode << ".\n";
    }
    const std::string database = DataFile("three-puzzles.pdb");
    for (const std::string& special : specials) {
        SCOPED_TRACE(special);
        // No prefix and no newline here. Check prints this on standard output followed by a blank
        // line, while export and build print it prefixed on standard error.
        const std::string notRead = "\"" + special + "\" could not be read: it is not a regular file.";
        const std::string notWritten =
            "quorbix-pdb: \"" + special + "\" could not be written: it is not a regular file.\n";
        struct Case {
            std::vector<std::string> args;
            int status;
            std::string said; // on either stream: check reports on standard output
        };
        // Every case is given the same standard input, which only the build reading "-" uses.
        const std::vector<Case> cases = {
            {{"check", special}, 2, notRead + "\n\n"},
            {{"export", special}, 2, "quorbix-pdb: " + notRead + "\n"},
            {{"export", database, "-o", special}, 1, notWritten},
            {{"build", special, "--force", "--from", "-", "--format", "text", "--title", "T"}, 1, notWritten},
            {{"build", folder.file("out.pdb"), "--from", special, "--format", "text"},
             1,
             "quorbix-pdb: " + notRead + "\n"},
        };
        for (const Case& c : cases) {
            const auto result = RunBinary(c.args, "X\tNEW\n");
            EXPECT_EQ(result.status, c.status) << c.args[0];
            // The two streams are joined, so each case's text can sit on whichever stream that
            // command uses.
            EXPECT_EQ(result.out + result.err, c.said) << c.args[0];
        }
        // After all five cases the special name is still not a regular file, so neither export nor
        // build replaced it.
        EXPECT_FALSE(std::filesystem::is_regular_file(special));
    }
    // The build that read from a special name created no output file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.pdb")));
}

TEST(Tool, StandardOutputCanBeNamedAsAnOutput) {
    TempFolder folder;
    const std::string database = DataFile("three-puzzles.pdb");
    // The plain export's standard output is the reference. ASSERT that it is non-empty, so an
    // empty pipe could not match it.
    const std::string expected = RunBinary({"export", database, "--format", "csv"}).out;
    ASSERT_FALSE(expected.empty());
    for (const std::string name : {"-", "/dev/stdout"}) {
        // The shell runs in the temporary folder, so if "-" were taken as a file name it would be
        // created there. The check after the loop rules that out.
        SCOPED_TRACE(name);
        // Into a pipe, as a script would use it.
        const std::string command = "cd " + ShellQuoted(folder.path().string()) + " && " +
                                    ShellQuoted(QUORBIX_PDB) + " export " + ShellQuoted(database) +
                                    " --format csv -o " + name + " | cat > " +
                                    ShellQuoted(folder.file("piped"));
        // In a POSIX shell a pipeline's status is that of its last command, cat. The byte
        // comparison below is what shows export wrote the data.
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ReadBytes(folder.file("piped")),
                  std::vector<std::uint8_t>(expected.begin(), expected.end()));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("-")));
}

// Output that never arrives is no success: every command says why and exits 1 when standard output is
// full or closed, and nothing it wrote before counts.
TEST(Tool, LostOutputIsAFailure) {
    // Each command is run once with standard output on /dev/full and once with it closed. This
    // includes --help, which normally exits 0.
    const std::string clean = DataFile("full-255-puzzles.pdb");
    const std::vector<std::vector<std::string>> commands = {
        {"export", clean},       {"export", clean, "-o", "-"}, {"info", clean}, {"info", "--json", clean},
        {"check", clean, clean}, {"layout", "HELLO"},          {"--help"},
    };
    const struct {
        const char* redirection;
        const char* reason;
    } outputs[] = {{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    for (const auto& output : outputs) {
        for (const auto& command : commands) {
            SCOPED_TRACE(command[0] + " " + output.redirection);
            const auto result = quorbix::testing::RunRedirected(command, output.redirection);
            // Every command must exit 1 with exactly one error line, carrying the system's text
            // for ENOSPC or EBADF.
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, std::string("quorbix-pdb: standard output could not be written: ") +
                                      output.reason + ".\n");
        }
    }
    // A file written by name is no output lost, whatever became of standard output.
    TempFolder folder;
    // With standard output closed, export to a named file still exits 0 silently. Only a write
    // that actually goes to standard output counts as lost output.
    const auto written =
        quorbix::testing::RunRedirected({"export", clean, "-o", folder.file("out.json")}, ">&-");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.err, "");
}

TEST(Tool, BuildSaysWhyStandardInputCouldNotBeRead) {
    TempFolder folder;
    const struct {
        std::string redirection;
        const char* reason;
    } inputs[] = {{"< " + ShellQuoted(folder.path().string()), "Is a directory"},
                  {"<&-", "Bad file descriptor"}};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.redirection);
        const auto result = quorbix::testing::RunRedirected({"build", folder.file("out.pdb"), "--from", "-"},
                                                            input.redirection + " > /dev/null");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err,
                  std::string("quorbix-pdb: standard input could not be read: ") + input.reason + ".\n");
    }
    // Neither failed read leaves out.pdb behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.pdb")));
}

// Standard output opened on the database itself (1<>db.pdb) is the database under another name.
TEST(Tool, ExportNeverWritesOverItsInputThroughStandardOutput) {
    TempFolder folder;
    const std::string database = folder.file("db.pdb");
    // The database is copied into the temporary folder, so a wrong write cannot change the shared
    // data file.
    WriteBytes(database, ReadBytes(DataFile("three-puzzles.pdb")));
    const auto before = ReadBytes(database);
    for (const std::vector<std::string>& output : {std::vector<std::string>{},
                                                   {"-o", "-"},
                                                   {"-o", "/dev/stdout"},
                                                   {"-o", "/proc/self/fd/1"},
                                                   {"--format", "csv", "--force"}}) {
        std::vector<std::string> args{"export", database};
        args.insert(args.end(), output.begin(), output.end());
        // The label is args[3] when there are more than two arguments. For export db -o -, that is
        // "-", and for the csv case it is "csv". With no extra options there are two arguments,
        // labelled "no -o".
        SCOPED_TRACE(args.size() > 2 ? args[3] : "no -o");
        // 1<> opens db.pdb read-write as descriptor 1 without truncating it, so standard output
        // and the input are the same file.
        const auto result = quorbix::testing::RunRedirected(args, "1<>" + ShellQuoted(database));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "quorbix-pdb: standard output is the database being exported; export never "
                              "writes over its input.\n");
        // Every form, including /proc/self/fd/1 and --force, is refused before any byte reaches
        // the database.
        EXPECT_EQ(ReadBytes(database), before);
    }
}

// Export refuses an existing file unless given --force. It always refuses its own input, even with
// --force and even under another spelling of the path or through a symlink. Every refusal is
// status 1.
TEST(Tool, ExportKeepsExistingFilesAndNeverItsInput) {
    TempFolder folder;
    const std::string database = folder.file("db.pdb");
    WriteBytes(database, ReadBytes(DataFile("three-puzzles.pdb")));
    const std::string other = folder.file("other.json");
    const std::vector<std::uint8_t> kept{'k', 'e', 'p', 't'};
    WriteBytes(other, kept);
    std::filesystem::create_symlink(database, folder.file("link.pdb"));

    const std::string exists = "quorbix-pdb: \"" + other + "\" already exists; give --force to replace it.\n";
    // Builds the refusal message for a given spelling of the input path. It quotes the path as
    // given on the command line, not a resolved one.
    const auto itself = [](const std::string& path) {
        return "quorbix-pdb: \"" + path +
               "\" is the database being exported; export never writes over its input.\n";
    };
    const struct {
        std::vector<std::string> more;
        std::string output;
        std::string err;
    } refused[] = {
        {{}, other, exists},
        {{"--format", "text"}, other, exists},
        {{}, database, itself(database)},
        {{"--force"}, database, itself(database)},
        {{"--force", "--format", "csv"}, folder.file("./db.pdb"), itself(folder.file("./db.pdb"))},
        {{"--force"}, folder.file("link.pdb"), itself(folder.file("link.pdb"))},
    };
    const auto before = ReadBytes(database);
    for (const auto& c : refused) {
        // The output option comes before the case's extra flags.
        std::vector<std::string> args{"export", database, "-o", c.output};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const auto result = RunBinary(args);
        EXPECT_EQ(result.status, 1) << c.output;
        EXPECT_EQ(result.err, c.err);
    }
    EXPECT_EQ(ReadBytes(database), before);
    // Neither the database nor the unrelated file changed across all six refusals.
    EXPECT_EQ(ReadBytes(other), kept);

    const auto forced = RunBinary({"export", database, "-o", other, "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.err, "");
    const auto json = ReadBytes(other);
    // With --force the other file is replaced, and it holds exactly what export prints to standard
    // output with no options.
    EXPECT_EQ(std::string(json.begin(), json.end()), RunBinary({"export", database}).out);
}

TEST(Tool, BuildInputIsCappedLikeAFile) {
    TempFolder folder;
    const std::string output = folder.file("out.pdb");
    // An endless standard input is refused at the cap instead of filling memory.
    const std::string command = ShellQuoted(QUORBIX_PDB) + " build " + ShellQuoted(output) +
                                " --from - </dev/zero 2>" + ShellQuoted(folder.file("err"));
    // std::system returns a raw wait status. WIFEXITED confirms a normal exit rather than death by
    // a signal before WEXITSTATUS is read.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const auto err = ReadBytes(folder.file("err"));
    // Standard input has no length up front, so the message only says "more than" the cap:
    // 67108864 bytes, which is 64 << 20.
    EXPECT_EQ(std::string(err.begin(), err.end()),
              "quorbix-pdb: standard input could not be read: it is more than 67108864 bytes long, far more "
              "than any puzzle database.\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    // A file one byte over the cap gets the same words.
    const std::string big = folder.file("big.json");
    // The comma expression first creates big empty with WriteBytes, then yields big. resize_file
    // then extends it with zero bytes to (64 << 20) + 1 = 67108865, one byte over the cap.
    std::filesystem::resize_file((WriteBytes(big, {}), big), (64u << 20) + 1);
    const auto file = RunBinary({"build", output, "--from", big});
    EXPECT_EQ(file.status, 1);
    // For a named file the message gives its exact size, unlike the standard input case.
    EXPECT_EQ(file.err, "quorbix-pdb: \"" + big +
                            "\" could not be read: the file is 67108865 bytes long, far "
                            "more than any puzzle database.\n");
    // Neither refused build created the output.
    EXPECT_FALSE(std::filesystem::exists(output));
}
