// The work of quorbix-pdb without the process around it: reading 254 puzzles from text and from
// JSON, and checking one full database. bench/cli.sh measures the whole process against cat.
#include "cli/Commands.h"
#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleInput.h"
#include "interchange/PuzzleOutput.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

using namespace quorbix;

namespace {

// 254 different phrases, one per line, as an author would write them.
std::string TextOf254Puzzles() {
    // The index picks one word from each list of seven: colour i/49, animal i/7%7, verb i%7. For
    // example, i = 50 gives BLUE CAT RUNS. With 343 combinations, the 254 phrases all differ, and
    // i/49 stays at 5 or below.
    const std::array<const char*, 7> colours{"RED", "BLUE", "GREEN", "GOLD", "SILVER", "BLACK", "WHITE"};
    const std::array<const char*, 7> animals{"CAT", "DOG", "FOX", "OWL", "BEAR", "WOLF", "HARE"};
    const std::array<const char*, 7> verbs{"SLEEPS", "RUNS", "SINGS", "DANCES", "HIDES", "JUMPS", "WAITS"};
    std::string text;
    for (int i = 0; i < 254; ++i) {
        // Each line is the category, a tab, then the phrase, ended by a newline.
        text += std::string("Animals\tTHE ") + colours[static_cast<std::size_t>(i / 49)] + " " +
                animals[static_cast<std::size_t>(i / 7 % 7)] + " " + verbs[static_cast<std::size_t>(i % 7)] +
                " AT DAWN\n";
    }
    return text;
}

// Builds the text once, before the timed loop, so that only readText is measured.
void BM_ReadBuildInputOf254Puzzles(benchmark::State& state) {
    const std::string text = TextOf254Puzzles();
    for (auto _ : state) {
        auto input = interchange::readText(text);
        benchmark::DoNotOptimize(input.puzzles.data());
    }
    // Items are counted as 254 per iteration, the number of lines the text holds.
    state.SetItemsProcessed(state.iterations() * 254);
}
BENCHMARK(BM_ReadBuildInputOf254Puzzles);

// The same puzzles as export writes them in JSON, read back through the strict document builder.
void BM_ReadJsonOf254Puzzles(benchmark::State& state) {
    // The JSON is made before timing. The text is read, adopted into a database with an empty
    // path, then written as export would write it.
    PuzzleDatabase database;
    const auto list = interchange::readText(TextOf254Puzzles());
    adoptDatabase(database, DecodedDatabase{list.header, list.puzzles}, "");
    const std::string json = interchange::writeJson(database);
    for (auto _ : state) {
        auto input = interchange::readJson(json);
        benchmark::DoNotOptimize(input.puzzles.data());
    }
    state.SetItemsProcessed(state.iterations() * 254);
    // The byte rate uses the JSON's length, so it reads as parsing throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_ReadJsonOf254Puzzles);

void BM_CheckOneDatabaseOf254Puzzles(benchmark::State& state) {
    // A fixed folder under the temp directory holds both files; it is removed after the last
    // iteration.
    const auto folder = std::filesystem::temp_directory_path() / "quorbix-bench-cli";
    std::filesystem::create_directories(folder);
    const std::string text = (folder / "puzzles.txt").string();
    const std::string database = (folder / "puzzles.pdb").string();
    const std::string puzzles = TextOf254Puzzles();
    replaceFile(text, {reinterpret_cast<const std::uint8_t*>(puzzles.data()), puzzles.size()});
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Builds the .pdb from the text file once, with its output going to string streams. Only
    // runCheck is timed.
    cli::runBuild({database, text, std::nullopt, std::nullopt, true}, in, out, err);

    cli::CheckOptions check;
    check.files = {database};
    for (auto _ : state) {
        // Emptying out each round keeps one check's report from piling onto the last.
        out.str({});
        const int status = cli::runCheck(check, out, err);
        // The status is only kept alive against the optimizer; it is not checked.
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations() * 254);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CheckOneDatabaseOf254Puzzles);

} // namespace
