// The board's round trip through a record for a full database, finding the problems of a full
// database, and laying long phrases out.
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/PuzzleProblems.h"

#include <benchmark/benchmark.h>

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
