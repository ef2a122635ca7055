// check over several files: a phrase that a file given earlier has, in either order of the files, and
// the same output whether the files are checked one at a time or several at once.

#include "CliRun.h"
#include "PdbFixture.h"
#include "cli/InOrder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace quorbix;
using quorbix::testing::DataFile;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;
using quorbix::testing::Quoted;
using quorbix::testing::RunInProcess;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

std::string WritePack(const TempFolder& folder, const std::string& name, std::vector<FixturePuzzle> puzzles) {
    PdbFixture fixture;
    fixture.puzzles = std::move(puzzles);
    const std::string path = folder.file(name);
    WriteBytes(path, fixture.bytes());
    return path;
}

// pack1 and pack2 share two phrases, laid out differently; pack2 also repeats one of its own.
struct TwoPacks {
    TempFolder folder;
    std::string pack1 =
        WritePack(folder, "pack1.pdb",
                  {{"*hello world *", "              ", "              ", "*            *", "A"},
                   {"*            *", "   so long    ", "              ", "*            *", "B"},
                   {"*            *", "   good bye   ", "              ", "*            *", "C"}});
    std::string pack2 =
        WritePack(folder, "pack2.pdb",
                  {{"*            *", "   new one    ", "              ", "*            *", "D"},
                   {"*            *", "    HELLO     ", "    World     ", "*            *", "E"},
                   {"*so long     *", "              ", "              ", "*            *", "F"},
                   {"*            *", "      so long ", "              ", "*            *", "G"}});
};

TEST(CheckAcrossFiles, NamesThePuzzleOfAnEarlierFileWithThePhrase) {
    const TwoPacks packs;
    const struct {
        std::vector<std::string> files;
        std::string out;
    } cases[] = {
        {{packs.pack1, packs.pack2},
         packs.pack1 + ": OK, 3 puzzles\n" + packs.pack2 +
             ": 4 puzzles, problems found\n"
             "Puzzle 2 repeats the phrase of puzzle 1 of " +
             packs.pack1 +
             ": \"HELLO WORLD\".\n"
             "Puzzle 3 repeats the phrase of puzzle 2 of " +
             packs.pack1 +
             ": \"SO LONG\".\n"
             "Puzzle 4 repeats the phrase of puzzle 3: \"SO LONG\".\n\n"},
        {{packs.pack2, packs.pack1},
         packs.pack2 +
             ": 4 puzzles, problems found\n"
             "Puzzle 4 repeats the phrase of puzzle 3: \"SO LONG\".\n\n" +
             packs.pack1 +
             ": 3 puzzles, problems found\n"
             "Puzzle 1 repeats the phrase of puzzle 2 of " +
             packs.pack2 +
             ": \"HELLO WORLD\".\n"
             "Puzzle 2 repeats the phrase of puzzle 3 of " +
             packs.pack2 + ": \"SO LONG\".\n\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const auto result = RunInProcess(args);
        EXPECT_EQ(result.status, 1) << c.files.front();
        EXPECT_EQ(result.out, c.out);
    }
}

// A file given twice, under its name and through a link, is compared with the other files once, not
// with itself; a file that is no database adds no phrases.
TEST(CheckAcrossFiles, AFileGivenAgainIsNotItsOwnRepeat) {
    const TwoPacks packs;
    const std::string link = packs.folder.file("link.pdb");
    std::filesystem::create_symlink(packs.pack1, link);
    const std::string newer = DataFile("newer-format.pdb");
    const auto result = RunInProcess({"check", packs.pack1, newer, link, packs.pack1});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out,
              packs.pack1 + ": OK, 3 puzzles\n" + Quoted(newer) +
                  " is too new a puzzle database for this version of the puzzle editor.  Check "
                  "the Velmora web site for an updated version of the Quorbix Puzzle Editor.\n\n" +
                  link + ": OK, 3 puzzles\n" + packs.pack1 + ": OK, 3 puzzles\n");
}

// Many files of every kind, checked one at a time and on several threads: the same bytes and status.
TEST(CheckAcrossFiles, OneThreadOrSeveralPrintTheSame) {
    const TwoPacks packs;
    std::vector<std::string> args{"check"};
    for (int round = 0; round < 12; ++round) {
        args.insert(args.end(),
                    {packs.pack1, packs.pack2, DataFile("three-puzzles.pdb"),
                     DataFile("full-255-puzzles.pdb"), "/no/such.pdb", DataFile("other-palm-database.pdb"),
                     WritePack(packs.folder, "own" + std::to_string(round) + ".pdb",
                               {{"*   round    *", std::string(3 + round % 8, ' ') + "number", "",
                                 "*            *", "R"}})});
    }
    std::vector<std::string> oneAtATime = args;
    oneAtATime.insert(oneAtATime.begin() + 1, {"--jobs", "1"});
    const auto expected = RunInProcess(oneAtATime);
    EXPECT_EQ(expected.status, 2);
    ASSERT_NE(expected.out.find("repeats the phrase of puzzle 1 of " + packs.pack1), std::string::npos);
    for (const char* jobs : {"2", "3", "8"}) {
        std::vector<std::string> several = args;
        several.insert(several.begin() + 1, {"--jobs", jobs});
        const auto result = RunInProcess(several);
        EXPECT_EQ(result.status, expected.status) << jobs;
        EXPECT_EQ(result.out, expected.out) << jobs;
    }
}

// Results come in order however long each takes, and an item's exception comes at its turn, after the
// results before it and with none after it.
TEST(InOrder, HandsOnResultsInTheirOrderAndAFailureAtItsTurn) {
    struct Scratch {
        int items = 0;
    };
    for (const unsigned threads : {1u, 2u, 5u}) {
        std::vector<std::size_t> taken;
        const auto work = [](std::size_t i, Scratch& scratch) {
            ++scratch.items;
            std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 300));
            if (i == 37) {
                throw std::runtime_error("item 37");
            }
            return i * i;
        };
        try {
            cli::inOrder<Scratch>(60, threads, work, [&](std::size_t i, std::size_t square) {
                EXPECT_EQ(square, i * i);
                taken.push_back(i);
            });
            ADD_FAILURE() << "no exception with " << threads << " threads";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "item 37");
        }
        ASSERT_EQ(taken.size(), 37u) << threads << " threads";
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i], i);
        }
    }
}

} // namespace
