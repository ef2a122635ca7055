// Spelling: checking every puzzle of a full database (what check --spelling and the puzzle list do),
// the suggestions for one word (what a right click on a marked cell waits for), and reading the
// dictionary (once a run, when the first word is checked). Needs the en_US dictionary (hunspell-en-us).
#include "board/BoardLayout.h"
#include "spelling/DatabaseSpelling.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

using namespace quorbix;

namespace {

// Looks for an installed en_US dictionary among the system dictionary folders, taking the first
// match.
std::optional<spelling::DictionaryFile> English() {
    const auto installed = spelling::findDictionaries(spelling::systemDictionaryFolders());
    const auto english =
        std::find_if(installed.begin(), installed.end(),
                     [](const spelling::DictionaryFile& file) { return file.language == "en_US"; });
    // Returns an empty optional when no en_US dictionary is installed, so each benchmark can skip
    // with a reason.
    return english == installed.end() ? std::nullopt : std::optional(*english);
}

// 254 different phrases laid out as the editor does; every seventh has a misspelled verb.
PuzzleDatabase DatabaseOf254Puzzles() {
    // The phrase for index i takes colour i / 49, animal i / 7 % 7 and verb i % 7; for example, i
    // = 50 gives colour 1, animal 0 and verb 1, so "THE BLUE CAT RUNS AT DAWN".
    const std::array<const char*, 7> colours{"RED", "BLUE", "GREEN", "GOLD", "SILVER", "BLACK", "WHITE"};
    const std::array<const char*, 7> animals{"CAT", "DOG", "FOX", "OWL", "BEAR", "WOLF", "HARE"};
    const std::array<const char*, 7> verbs{"SLEEPS", "RUNS", "SINGS", "DANCES", "HIDES", "JUMPS", "WAYTS"};
    PuzzleDatabase database;
    ResetHeader(database.Header);
    // Counts 255 records: the 254 puzzles stored at 1 to 254, plus the record at 0.
    database.Header.numRecords = 255;
    for (std::int16_t i = 0; i < 254; ++i) {
        const std::string phrase = std::string("THE ") + colours[static_cast<std::size_t>(i / 49)] + " " +
                                   animals[static_cast<std::size_t>(i / 7 % 7)] + " " +
                                   verbs[static_cast<std::size_t>(i % 7)] + " AT DAWN";
        // Puzzle numbers start at 1 because the loop index starts at 0.
        storeBoard(std::get<Board>(layoutPhrase(phrase)), database.Puzzles(static_cast<std::int16_t>(i + 1)));
    }
    return database;
}

// On a missing dictionary or a failed load, marks the benchmark skipped with the reason and
// returns empty, so the caller leaves before the timing loop.
std::optional<spelling::SpellChecker> LoadedChecker(benchmark::State& state) {
    const auto english = English();
    if (!english) {
        state.SkipWithError("no en_US dictionary: install hunspell-en-us");
        return std::nullopt;
    }
    auto loaded = spelling::SpellChecker::load(*english);
    if (!std::holds_alternative<spelling::SpellChecker>(loaded)) {
        state.SkipWithError(std::get<std::string>(loaded).c_str());
        return std::nullopt;
    }
    return std::get<spelling::SpellChecker>(std::move(loaded));
}

void BM_CheckSpellingOf254Puzzles(benchmark::State& state) {
    const auto checker = LoadedChecker(state);
    if (!checker) {
        return;
    }
    // Built before the timing loop, so only the check itself is measured.
    const PuzzleDatabase database = DatabaseOf254Puzzles();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto misspelled = spelling::checkSpelling(database, *checker);
        found = misspelled.size();
        benchmark::DoNotOptimize(misspelled.data());
    }
    // The count from the last iteration must be 36, one for each i with i % 7 == 6 from 6 to 251;
    // any other count means correctly spelled words were reported too.
    if (found != 36) { // WAYTS in every seventh puzzle
        state.SkipWithError("the check found other words than the misspelled ones");
    }
    // Reports throughput in puzzles, not in whole database checks.
    state.SetItemsProcessed(state.iterations() * 254);
}
BENCHMARK(BM_CheckSpellingOf254Puzzles)->Unit(benchmark::kMillisecond);

void BM_SuggestionsForOneWord(benchmark::State& state) {
    const auto checker = LoadedChecker(state);
    if (!checker) {
        return;
    }
    for (auto _ : state) {
        auto offered = checker->suggestions("QUIK");
        benchmark::DoNotOptimize(offered.data());
    }
}
BENCHMARK(BM_SuggestionsForOneWord)->Unit(benchmark::kMillisecond);

void BM_ReadDictionary(benchmark::State& state) {
    const auto english = English();
    if (!english) {
        state.SkipWithError("no en_US dictionary: install hunspell-en-us");
        return;
    }
    for (auto _ : state) {
        // Each iteration reads the whole dictionary again; a failed load is timed as well, because
        // only the variant's index is kept.
        auto loaded = spelling::SpellChecker::load(*english);
        benchmark::DoNotOptimize(loaded.index());
    }
}
BENCHMARK(BM_ReadDictionary)->Unit(benchmark::kMillisecond);

} // namespace
