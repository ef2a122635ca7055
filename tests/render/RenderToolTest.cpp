// quorbix-pdb proof and picture as a user runs them: whole files or clear errors, the output rules of
// export, bad databases, a folder without write access, a system without fonts; and quorbix-pdb itself
// still free of Qt.

#include "render/tool/RenderTool.h"
#include "CliRun.h"
#include "FileSystemDoubles.h"
#include "RenderSupport.h"

#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace quorbix::render {
namespace {

using quorbix::testing::DataFile;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::HookedFileSystemCalls;
using quorbix::testing::MakeFifo;
using quorbix::testing::ManyPuzzles;
using quorbix::testing::PdbFixture;
using quorbix::testing::Quoted;
using quorbix::testing::ReadBytes;
using quorbix::testing::ReadPdf;
using quorbix::testing::Refused;
using quorbix::testing::RunBinary;
using quorbix::testing::ShellQuoted;
using quorbix::testing::Squeezed;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

// Copies the whole file as read by ReadBytes into a QByteArray, so that ReadPdf and the SVG prefix
// and content checks can work on Qt's byte-array type.
QByteArray FileBytes(const std::string& path) {
    const auto bytes = ReadBytes(path);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Collects only the bare names of the entries directly in the folder and sorts them, so a test can
// compare them with a fixed vector whatever order the directory yields; subfolders are listed by
// name but not entered.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// 254 puzzles, the most the editor makes: puzzle 7 blank, puzzle 9 with the upper half of the code page.
std::vector<std::uint8_t> FullPack() {
    // Puzzle numbers count from 1, so indexes 6 and 8 are puzzles 7 and 9; every other slot keeps
    // what ManyPuzzles generates.
    PdbFixture pack;
    // The title holds a byte above 0x7f, so the proof heading has to convert it out of the
    // database's single-byte encoding; the first page's heading check expects it back converted.
    pack.title = "Full \x80 Pack";
    pack.puzzles = ManyPuzzles(kMaxPuzzlesByAdd);
    pack.puzzles[6] = FixturePuzzle{};
    // Each of the four rows is 14 bytes, with '*' at the ends of rows 1 and 4 as in the other
    // fixtures; the fifth string is the category, which the page check expects right after
    // "Puzzle9".
    pack.puzzles[8] = {"*\x80\x8a\x8c\x8e\x9a\x9c\x9e\x9f\xc0\xc9\xd6\xdf*", "\xe0\xe9\xf6\xff          ",
                       "              ", "*            *", "\x80uro \x8aize \xff"};
    return pack.bytes();
}

TEST(RenderTool, ProofAndPicturesOfAFullPack) {
    TempFolder folder;
    const std::string pack = folder.file("pack.pdb");
    WriteBytes(pack, FullPack());

    // Letter paper is chosen so that the page width can be checked: 8.5 inches at 72 points an
    // inch is 612.
    const auto proof = RunBinary({"proof", pack, "-o", folder.file("pack.pdf"), "--paper", "letter"});
    // ASSERT stops the test here, because every later check reads pack.pdf and would only add
    // noise if it was never written.
    ASSERT_EQ(proof.status, 0) << proof.err;
    // A successful proof prints nothing at all; joining out and err lets one comparison cover both
    // streams.
    EXPECT_EQ(proof.out + proof.err, "");
    const auto pages = ReadPdf(FileBytes(folder.file("pack.pdf")));
    // At six puzzles a page, 254 puzzles fill 42 pages and put 253 and 254 alone on a 43rd, which
    // is what the left(42) check below expects.
    ASSERT_EQ(pages.size(), 43u);
    EXPECT_EQ(std::lround(pages[0].width), 612);
    // The strip from 0 to 60 down the page is the heading: the title and the page count.
    EXPECT_EQ(pages[0].textIn(0, 60, 0, pages[0].width), "Full€PackPage1of43");
    // The boards and headings left, the margins right.
    const auto left = [&](std::size_t page) {
        // The left 55% of the page, with whitespace removed by Squeezed so the expected strings
        // need no exact spacing.
        return Squeezed(pages[page].textIn(0, pages[page].height, 0, pages[page].width * 0.55));
    };
    const auto margin = [&](std::size_t page) {
        // The margin starts at 60, below the heading, because the heading runs across the whole
        // width and would otherwise be read into it.
        return Squeezed(
            pages[page].textIn(60, pages[page].height, pages[page].width * 0.55, pages[page].width));
    };
    // Puzzle 7 is blank, so its heading is followed directly by puzzle 8's heading and group, with
    // no board text between them.
    EXPECT_NE(left(1).find("Puzzle7Puzzle8Groupivory"), std::string::npos) << left(1);
    EXPECT_NE(left(1).find("Puzzle9€uroŠizeÿ€ŠŒŽŠŒŽŸÀÉÖßÀÉÖŸ"), std::string::npos) << left(1);
    // The margin of the second page lists its puzzles' problems, including the characters of
    // puzzle 9 that cannot be typed.
    EXPECT_EQ(margin(1), "blank,nocategorycharactersthekeyscannottype:€ŠŒŽŸÀÉÖß") << margin(1);
    EXPECT_TRUE(left(42).ends_with("Puzzle253GroupharpTHENORTHPLUMEOFOZPuzzle254GroupkiteTHEOAKENPLUMEOFOZ"))
        << left(42);

    // Heights follow the default 569×297 shape: width 1138 doubles it to 594, and width 16 gives
    // 16×297/569 ≈ 8.35, which comes out as 8 pixels.
    const struct {
        std::vector<std::string> args;
        QSize size;
    } pictures[] = {{{"--puzzle", "254"}, {569, 297}},
                    {{"--puzzle", "7", "--width", "1138"}, {1138, 594}},
                    {{"--puzzle", "9", "--width", "16"}, {16, 8}}};
    for (const auto& picture : pictures) {
        // --force is needed because each pass writes over the board.png left by the pass before;
        // without it the later passes would fail with the "already exists" refusal.
        std::vector<std::string> args{"picture", pack, "-o", folder.file("board.png"), "--force"};
        args.insert(args.end(), picture.args.begin(), picture.args.end());
        const auto drawn = RunBinary(args);
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        EXPECT_EQ(QImage(QString::fromStdString(folder.file("board.png"))).size(), picture.size);
    }

    // The upper-case .SVG extension must still select SVG output. No --force is given because
    // board.SVG does not exist yet.
    const auto svg = RunBinary({"picture", pack, "--puzzle", "9", "-o", folder.file("board.SVG")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    const QByteArray svgBytes = FileBytes(folder.file("board.SVG"));
    EXPECT_TRUE(svgBytes.startsWith("<?xml")) << svgBytes.left(100).toStdString();
    // The converted characters are written as SVG text elements, so the last character of puzzle
    // 9's first row appears between text tags.
    EXPECT_TRUE(svgBytes.contains(">Ÿ</text>"));

    // "-" sends the picture to standard output. The test checks only the PNG signature at its
    // start.
    const auto standardOutput = RunBinary({"picture", pack, "-o", "-"});
    ASSERT_EQ(standardOutput.status, 0) << standardOutput.err;
    EXPECT_TRUE(standardOutput.out.starts_with("\x89PNG\r\n"));
    // Only the four named files remain, so no run, including the one writing to standard output,
    // left a temporary or stray file in the folder.
    EXPECT_EQ(FilesIn(folder.path()),
              (std::vector<std::string>{"board.SVG", "board.png", "pack.pdb", "pack.pdf"}));
}

TEST(RenderTool, MisspelledWordsOnlyWhenAsked) {
    TempFolder folder;
    PdbFixture pack;
    // "quik" is the only word an English checker rejects; the rest of the phrase and the category
    // are real words.
    pack.puzzles = {{"*the quik    *", "  brown fox   ", "              ", "*            *", "Animals"}};
    WriteBytes(folder.file("pack.pdb"), pack.bytes());
    // An empty personal word list, so --words accepts nothing beyond the dictionary.
    WriteBytes(folder.file("words.txt"), {});
    // Runs proof with --force, so each call can replace pack.pdf, and returns the first page's
    // margin text. A failed run yields an empty string, and the status check reports the failure.
    const auto margin = [&](const std::vector<std::string>& more) {
        std::vector<std::string> args{"proof", folder.file("pack.pdb"), "-o", folder.file("pack.pdf"),
                                      "--force"};
        args.insert(args.end(), more.begin(), more.end());
        const auto result = RunBinary(args);
        EXPECT_EQ(result.status, 0) << result.err;
        const auto pages = ReadPdf(FileBytes(folder.file("pack.pdf")));
        return pages.empty() ? std::string()
                             : pages[0].textIn(60, pages[0].height, pages[0].width * 0.55, pages[0].width);
    };
    // Without --spelling the margin stays empty, even though QUIK is misspelled.
    EXPECT_EQ(margin({}), "");
    // With --spelling the unknown word is reported in the upper case the boards use.
    EXPECT_EQ(margin({"--spelling", "--words", folder.file("words.txt")}), "spelling:QUIK");

    const auto noDictionary = RunBinary({"proof", folder.file("pack.pdb"), "-o", folder.file("other.pdf"),
                                         "--spelling", "--dictionary", "xx_XX"});
    // A missing dictionary is exit status 2, the same status as a bad command line, as the help
    // text tested at the end states.
    EXPECT_EQ(noDictionary.status, 2);
    EXPECT_TRUE(noDictionary.err.starts_with("quorbix-pdb: There is no xx_XX dictionary"))
        << noDictionary.err;
    // The dictionary is looked up before anything is written, so a failed check leaves no output
    // file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("other.pdf")));
}

// As export: an existing output only with --force, never the database itself, never a FIFO.
TEST(RenderTool, OutputRulesOfExport) {
    // The fixture is copied into the temporary folder so that the refusals can be shown to leave
    // it byte for byte as it was.
    TempFolder folder;
    const std::string pack = folder.file("pack.pdb");
    std::filesystem::copy_file(DataFile("three-puzzles.pdb"), pack);
    const auto packBytes = ReadBytes(pack);
    const std::string existing = folder.file("existing.png");
    WriteBytes(existing, {'o', 'l', 'd'});
    // A FIFO named like a PDF: writing to it would block or feed a reader instead of making a
    // file.
    ASSERT_TRUE(MakeFifo(folder.file("fifo.pdf")));
    // A symlink to the database with a .png name, so the check must recognise the database behind
    // another path.
    std::filesystem::create_symlink(pack, folder.file("link.png"));

    const struct {
        std::vector<std::string> args;
        std::string error;
    } refusals[] = {
        {{"picture", pack, "-o", existing},
         Quoted(existing) + " already exists; give --force to replace it."},
        {{"proof", pack, "-o", existing}, Quoted(existing) + " already exists; give --force to replace it."},
        {{"proof", pack, "-o", pack, "--force"},
         Quoted(pack) + " is the database being drawn; proof never writes over its input."},
        {{"picture", pack, "-o", folder.file("link.png"), "--force"},
         Quoted(folder.file("link.png")) +
             " is the database being drawn; picture never writes over its input."},
        {{"proof", pack, "-o", folder.file("fifo.pdf"), "--force"},
         Quoted(folder.file("fifo.pdf")) + " could not be written: it is not a regular file."},
    };
    // Every refusal is exit status 1, with the exact message behind the "quorbix-pdb: " prefix and
    // a final newline.
    for (const auto& refusal : refusals) {
        const auto result = RunBinary(refusal.args);
        EXPECT_EQ(result.status, 1) << refusal.error;
        EXPECT_EQ(result.err, "quorbix-pdb: " + refusal.error + "\n");
    }
    // Standard output opened on the database is the database under another name, though the renderer
    // itself writes into a pipe.
    for (const char* command : {"picture", "proof"}) {
        for (const char* output : {"-", "/dev/stdout"}) {
            SCOPED_TRACE(std::string(command) + " -o " + output);
            // The shell's "1<>" opens the database for reading and writing as file descriptor 1
            // without truncating it, so standard output is the database itself; both "-" and
            // /dev/stdout must be caught.
            const auto ontoItself =
                quorbix::testing::RunRedirected({command, pack, "-o", output}, "1<>" + ShellQuoted(pack));
            EXPECT_EQ(ontoItself.status, 1);
            EXPECT_EQ(ontoItself.err, "quorbix-pdb: standard output is the database being drawn; " +
                                          std::string(command) + " never writes over its input.\n");
        }
    }
    // After every refusal the database and the old output are unchanged.
    EXPECT_EQ(ReadBytes(pack), packBytes);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

    // With --force the existing file is replaced by a picture at the default 569×297 size.
    const auto replaced = RunBinary({"picture", pack, "-o", existing, "--force"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(QImage(QString::fromStdString(existing)).size(), QSize(569, 297));
}

TEST(RenderTool, BadInputAndBadCommandLines) {
    TempFolder folder;
    const std::string pack = DataFile("three-puzzles.pdb");
    const std::string out = folder.file("out.png");
    const struct {
        std::vector<std::string> args;
        // Only the start of each message is matched, because some messages go on with text from
        // the system, such as the reason missing.pdb cannot be opened.
        std::string error; // the start of the message
    } cases[] = {
        {{"proof", DataFile("other-palm-database.pdb"), "-o", folder.file("out.pdf")},
         "\"" + DataFile("other-palm-database.pdb") + "\" does not appear to be a Quorbix Puzzle Database."},
        {{"picture", DataFile("newer-format.pdb"), "-o", out},
         "\"" + DataFile("newer-format.pdb") + "\" is too new"},
        {{"picture", folder.file("missing.pdb"), "-o", out}, "\"" + folder.file("missing.pdb") + "\""},
        {{"picture", pack, "--puzzle", "4", "-o", out},
         "\"" + pack + "\" has 3 puzzles; there is no puzzle 4."},
        {{"picture", pack, "--puzzle", "0", "-o", out}, "--puzzle: Value 0 not in range"},
        {{"picture", pack, "--width", "5000", "-o", out}, "--width: Value 5000 not in range"},
        {{"picture", pack, "-o", folder.file("out.jpg")},
         "\"" + folder.file("out.jpg") + "\" names neither a .png nor an .svg file; picture writes those."},
        {{"proof", pack, "-o", folder.file("out.pdf"), "--paper", "a5"}, "--paper: a5 not in"},
        {{"proof", pack}, "--output is required"},
    };
    // All of these are exit status 2: unreadable or unsupported databases, no such puzzle, and bad
    // command lines.
    for (const auto& c : cases) {
        const auto result = RunBinary(c.args);
        EXPECT_EQ(result.status, 2) << c.error;
        EXPECT_TRUE(result.err.starts_with("quorbix-pdb: " + c.error)) << result.err;
    }
    // No case created any file, not even out.png or out.pdf.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Root writes anywhere, so the folder is made read-only for an unprivileged user who runs the tool.
TEST(RenderTool, FolderWithoutWriteAccessGetsNothing) {
    // Only root can switch to the user nobody with setpriv. Under any other user the test is
    // skipped rather than failed.
    if (::geteuid() != 0) {
        GTEST_SKIP()
            << "needs root to run the tool as nobody (setpriv); the failing-write case covers the rest";
    }
    if (std::system("command -v setpriv >/dev/null") != 0) {
        GTEST_SKIP() << "setpriv (util-linux) is not installed";
    }
    TempFolder folder;
    const std::string pack = folder.file("pack.pdb");
    std::filesystem::copy_file(DataFile("three-puzzles.pdb"), pack);
    // The database is reachable and readable by others, but locked is mode 0555, so nobody can
    // enter it yet create nothing in it.
    const std::filesystem::path locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(pack.c_str(), 0644);
    ::chmod(locked.c_str(), 0555);
    // Copies of the tool and its renderer in a folder the user can reach, wherever the build lies (a
    // clone under mktemp -d is private to root).
    const std::filesystem::path bin = folder.path() / "bin";
    std::filesystem::create_directory(bin);
    ::chmod(bin.c_str(), 0755);
    for (const char* program : {"quorbix-pdb", "quorbix-pdb-render"}) {
        // QUORBIX_PDB is the path of the built tool. The renderer is copied beside it because the
        // tool looks for quorbix-pdb-render next to itself, as the missing-renderer test below
        // shows.
        std::filesystem::copy_file(std::filesystem::path(QUORBIX_PDB).parent_path() / program, bin / program);
        ::chmod((bin / program).c_str(), 0755);
    }
    // Runs the copied tool as nobody:nogroup with no supplementary groups, discards standard
    // output, and captures standard error in a file. It returns the exit status, or -1 when the
    // process did not exit normally, together with the message.
    const auto runAsNobody = [&](const std::string& arguments) {
        const std::string err = folder.file("err");
        const int raw = std::system(("setpriv --reuid=nobody --regid=nogroup --clear-groups " +
                                     ShellQuoted((bin / "quorbix-pdb").string()) + " " + arguments +
                                     " >/dev/null 2>" + ShellQuoted(err))
                                        .c_str());
        const auto message = ReadBytes(err);
        return std::pair{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(message.begin(), message.end())};
    };
    // If nobody cannot even run info on the database, the environment is at fault rather than the
    // tool, so the test skips.
    if (runAsNobody("info " + ShellQuoted(pack)).first != 0) {
        GTEST_SKIP() << "the user nobody cannot run the tool here";
    }
    for (const std::string command : {"proof", "picture"}) {
        // Each command gets an extension it accepts, so the only thing that can fail is the write
        // itself.
        const std::string output = (locked / (command == "proof" ? "pack.pdf" : "pack.png")).string();
        const auto [status, err] =
            runAsNobody(command + " " + ShellQuoted(pack) + " -o " + ShellQuoted(output));
        EXPECT_EQ(status, 1) << command;
        EXPECT_TRUE(err.starts_with("quorbix-pdb: " + Quoted(output) + " could not be written: ")) << err;
    }
    // The locked folder stays empty: no partial output and no temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// A write that fails half-way leaves neither a part of the file nor a temporary file behind.
TEST(RenderTool, FailedWriteLeavesNothingBehind) {
    TempFolder folder;
    HookedFileSystemCalls calls;
    // The write at offset 0 stores at most 100 bytes, a short write, and any write at a later
    // offset fails with ENOSPC. The output therefore fails part-way, after some bytes have reached
    // the disk.
    calls.onWriteAt = [&](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
        return offset > 0 ? Refused(ENOSPC)
                          : calls.systemWriteAt(fd, data, std::min<std::size_t>(size, 100), offset);
    };
    // runProof and runPicture are called directly, in this process, while the hooked calls are in
    // place for this scope.
    const ScopedFileSystemCalls seam(calls);
    const cli::ProofOptions proof{DataFile("three-puzzles.pdb"), folder.file("pack.pdf"), false, "a4", {}};
    const cli::PictureOptions picture{DataFile("three-puzzles.pdb"), 2, folder.file("pack.png"), false, 0};
    // The same checks run for both commands; each must return Failed and report "could not be
    // written" on err.
    for (const auto& run :
         {std::function([&](std::ostream&out, std::ostream&err) { return runProof(proof, out, err); }),
          std::function([&](std::ostream&out, std::ostream&err) { return runPicture(picture, out, err); })}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(run(out, err), cli::ExitCode::Failed);
        EXPECT_NE(err.str().find("could not be written: "), std::string::npos) << err.str();
    }
    // The folder is empty afterwards: the partly written file and any temporary file are gone.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// fontconfig limited to a folder: an empty one (no font at all), or the base system's DejaVu fonts.
std::string FontsFrom(const TempFolder& folder, const std::string& fonts) {
    // Writes a fontconfig file whose only font folder is either the given one or an empty no-fonts
    // folder, with its cache inside the temporary folder and the system's conf.d included if it
    // exists. It returns a FONTCONFIG_FILE= prefix to put before the command.
    const std::string config = folder.file(fonts.empty() ? "none.conf" : "base.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>"
                          << (fonts.empty() ? folder.file("no-fonts") : fonts) << "</dir>\n<cachedir>"
                          << folder.file("font-cache") << "</cachedir>\n"
                          << "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    // The no-fonts folder is always created, so the empty case names a folder that exists and
    // holds no fonts.
    std::filesystem::create_directories(folder.file("no-fonts"));
    return "FONTCONFIG_FILE=" + ShellQuoted(config) + " ";
}

TEST(RenderTool, BaseSystemFontsDrawEverythingAndNoFontsAreAClearError) {
    TempFolder settings;
    TempFolder folder;
    const std::string pack = DataFile("three-puzzles.pdb");

    const std::string none = FontsFrom(settings, "");
    for (const std::string command : {"proof", "picture"}) {
        // The third argument puts the FONTCONFIG_FILE prefix in front of the command, so this
        // fontconfig setup applies only to this run.
        const auto result =
            RunBinary({command, pack, "-o", folder.file(command == "proof" ? "p.pdf" : "p.png")}, "", none);
        // Having no font is exit status 1: the output could not be made, as opposed to bad input.
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.err,
                  "quorbix-pdb: no font is installed to draw the letters with, so nothing was written; "
                  "install one such as fonts-dejavu-core or fonts-liberation.\n");
    }
    // The fontless runs wrote nothing, not even an empty or partial file.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    const std::string base = FontsFrom(settings, "/usr/share/fonts/truetype/dejavu");
    const auto result = RunBinary({"proof", pack, "-o", folder.file("p.pdf")}, "", base);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto pages = ReadPdf(FileBytes(folder.file("p.pdf")));
    // The three puzzles of the fixture fit on one page.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Squeezed(pages[0].textIn(0, pages[0].height, 0, pages[0].width * 0.55)),
              "ThreePuzzlesPuzzle1GreetingHELLOWORLDPuzzle2PhraseTHECATSATONTHEMATPuzzle3");
}

// readelf -d prints the dynamic section, whose NEEDED entries name the shared libraries the binary
// loads.
TEST(RenderTool, QuorbixPdbLinksNoQt) {
    const std::string listed = "readelf -d " + ShellQuoted(QUORBIX_PDB) + " 2>&1";
    FILE* pipe = ::popen(listed.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string dynamic;
    // Reads the whole output in 4096-byte chunks until fread returns 0.
    for (char chunk[4096]; const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe);) {
        dynamic.append(chunk, got);
    }
    ::pclose(pipe);
    // This check requires at least one NEEDED entry, so a failed readelf, whose error text also
    // lacks libQt, cannot pass as Qt-free.
    EXPECT_NE(dynamic.find("(NEEDED)"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("libQt"), std::string::npos) << dynamic;
}

TEST(RenderTool, ClearErrorWithoutTheRenderer) {
    TempFolder folder;
    // A copy of the tool alone in an empty temporary folder, so that neither place it searches
    // holds the renderer.
    const std::string lonely = folder.file("quorbix-pdb");
    std::filesystem::copy_file(QUORBIX_PDB, lonely);
    ::chmod(lonely.c_str(), 0755);
    const std::string err = folder.file("err");
    const int raw =
        std::system((ShellQuoted(lonely) + " picture " + ShellQuoted(DataFile("three-puzzles.pdb")) + " -o " +
                     ShellQuoted(folder.file("p.png")) + " 2>" + ShellQuoted(err))
                        .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const auto message = ReadBytes(err);
    // The message names both places searched: libexec/quorbix beside the parent of the tool's
    // folder, and the tool's own folder.
    EXPECT_EQ(std::string(message.begin(), message.end()),
              "quorbix-pdb: picture needs quorbix-pdb-render, which is not installed (looked for " +
                  (folder.path().parent_path() / "libexec/quorbix/quorbix-pdb-render").string() + " and " +
                  folder.file("quorbix-pdb-render") + ").\n");
    // The picture is not written when the renderer is missing.
    EXPECT_FALSE(std::filesystem::exists(folder.file("p.png")));
}

TEST(RenderTool, HelpNamesTheCommandsAndTheirExitStatuses) {
    // The general help names both rendering commands.
    const auto help = RunBinary({"--help"});
    EXPECT_NE(help.out.find("proof"), std::string::npos);
    EXPECT_NE(help.out.find("picture"), std::string::npos);
    const struct {
        const char* command;
        const char* exits;
    } helps[] = {
        {"proof",
         "0 written; 1 the output not written; 2 the database unreadable or not one the editor opens, no "
         "dictionary for --spelling, or a bad command line."},
        {"picture",
         "0 written; 1 the output not written; 2 the database unreadable or not one the editor opens, no "
         "such puzzle, or a bad command line."},
    };
    for (const auto& h : helps) {
        const auto result = RunBinary({h.command, "--help"});
        EXPECT_EQ(result.status, 0);
        // Each command's help ends with its exit statuses after a blank line; they must match the
        // statuses the tests above expect.
        EXPECT_TRUE(result.out.ends_with(std::string("\n\nExit status: ") + h.exits + "\n")) << result.out;
    }
}

} // namespace
} // namespace quorbix::render
