// The board's round trip through a record for a full database, finding the problems of a full
// database, and laying long phrases out.
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/PuzzleProblems.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

using namespace quorbix;

namespace {

void BM_StoreAndShow255(benchmark::State& state) {
    std::vector<PuzzleRecord> records(kStoreSlots);
    std::vector<Board> boards;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Row1 = "*the quick  *";
        records[i].Row2 = " brown fox    ";
        records[i].Row3 = "  jumps over  ";
        records[i].Row4 = "*the lazy dog*";
        records[i].Category = "Pangram " + std::to_string(i + 1);
        boards.push_back(boardFromRecord(records[i]));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            storeBoard(boards[i], records[i]);
            boards[i] = boardFromRecord(records[i]);
        }
        benchmark::DoNotOptimize(boards.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
}
BENCHMARK(BM_StoreAndShow255);

// 255 different phrases over the four rows, all with a category: every puzzle is read and none is
// reported, as in a database ready to use.
void BM_FindProblems255(benchmark::State& state) {
    std::vector<PuzzleRecord> records(kStoreSlots);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string letter(1, static_cast<char>('a' + i % 26));
        const std::string other(1, static_cast<char>('a' + i / 26));
        records[i].Row1 = "*the " + letter + "uick  *";
        records[i].Row2 = " brown f" + other + "x    ";
        records[i].Row3 = "  jumps over  ";
        records[i].Row4 = "*the lazy dog*";
        records[i].Category = "Pangram";
    }
    for (auto _ : state) {
        auto found = findProblems(records);
        benchmark::DoNotOptimize(found.puzzles.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
}
BENCHMARK(BM_FindProblems255);

// 254 different phrases laid out as the editor lays them out: varied ones ("THE ROSE MOUSE CLIMBS AT
// PARK"), whose words fall on different cells, or numbered ones told apart by two letters ("PUZZLE
// NUMBER AB OF THE KIT"), as authors number a series.
std::vector<PuzzleRecord> laidOutPuzzles(bool numbered) {
    const std::array<std::array<const char*, 8>, 4> words{{
        {"RED", "SILVER", "AMBER", "IVORY", "JADE", "PLUM", "TEAL", "ONYX"},
        {"CAT", "WOLF", "HARE", "TIGER", "ZEBRA", "HERON", "LLAMA", "OTTER"},
        {"SLEEPS", "DANCES", "WANDERS", "CLIMBS", "SAILS", "HUMS", "KNITS", "YAWNS"},
        {"DAWN", "HOME", "SEA", "LAKE", "PARK", "FAIR", "HILL", "ATTIC"},
    }};
    std::vector<PuzzleRecord> records(kMaxPuzzlesByAdd);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string phrase;
        if (numbered) {
            phrase = std::string("PUZZLE NUMBER ") + static_cast<char>('A' + i / 26) +
                     static_cast<char>('A' + i % 26) + " OF THE KIT";
        } else {
            const std::size_t mixed = i * 1021 % 4096; // each i its own four words
            phrase = std::string("THE ") + words[0][mixed % 8] + " " + words[1][mixed / 8 % 8] + " " +
                     words[2][mixed / 64 % 8] + " AT " + words[3][mixed / 512];
        }
        Board board = std::get<Board>(layoutPhrase(phrase));
        board.category = "Animals";
        storeBoard(board, records[i]);
    }
    return records;
}

void BM_FindProblemsLaidOut(benchmark::State& state, bool numbered) {
    const std::vector<PuzzleRecord> records = laidOutPuzzles(numbered);
    for (auto _ : state) {
        auto found = findProblems(records);
        benchmark::DoNotOptimize(found.puzzles.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
}
BENCHMARK_CAPTURE(BM_FindProblemsLaidOut, varied, false);
BENCHMARK_CAPTURE(BM_FindProblemsLaidOut, numbered, true);

void BM_LayoutPhrase(benchmark::State& state, const std::string& phrase) {
    for (auto _ : state) {
        auto result = layoutPhrase(phrase);
        benchmark::DoNotOptimize(result);
    }
}
// 26 one-letter words fill all four rows: the search weighs every way to break them.
BENCHMARK_CAPTURE(BM_LayoutPhrase, alphabet_four_full_rows,
                  std::string("a b c d e f g h i j k l m n o p q r s t u v w x y z"));
// The longest phrase that is searched at all, and no break fits it.
BENCHMARK_CAPTURE(BM_LayoutPhrase, longest_searched_does_not_fit,
                  std::string("a b c d e f g h i j k l m n o p q r s t u v w x y z a b"));

} // namespace
