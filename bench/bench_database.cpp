// Decoding and encoding a full 255-puzzle database, in memory and through a file.
#include "database/DatabaseFiles.h"
#include "database/PdbCodec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <filesystem>

using namespace quorbix;

namespace {

PuzzleDatabase FullDatabase(const std::string& path) {
    PuzzleDatabase db;
    ResetHeader(db.Header);
    // numRecords is one more than the puzzle slots filled below. Puzzles are indexed from 1 to
    // kStoreSlots.
    db.Header.numRecords = kStoreSlots + 1;
    for (std::int16_t i = 1; i <= kStoreSlots; ++i) {
        db.Puzzles(i).Row1 = "*the quick  *";
        db.Puzzles(i).Row2 = " brown fox    ";
        db.Puzzles(i).Row3 = "  jumps over  ";
        db.Puzzles(i).Row4 = "*the lazy dog*";
        // The category carries the slot number, so that every record differs.
        db.Puzzles(i).Category = "Pangram " + std::to_string(i);
    }
    // Only the file benchmarks give a path; the in-memory ones pass an empty one.
    db.DatabasePath = path;
    return db;
}

// Save and load share this one file name, and each benchmark removes it when done.
std::string TempPath() {
    return (std::filesystem::temp_directory_path() / "quorbix-bench.pdb").string();
}

void BM_Encode255(benchmark::State& state) {
    const auto db = FullDatabase("");
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = encodeDatabase(db.Header, db.Puzzles);
        // Bytes are summed from each encoded result rather than assumed, so the rate follows the
        // real encoded size.
        bytes += encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Encode255);

// CPU time of this thread, as Google Benchmark's own rates use, which other work on the machine
// disturbs less than wall time.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins seconds and nanoseconds into one double in seconds.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Beside the decoder's rate, its floor: memcpy of the same bytes as often, timed right after it in
// the same run, and the ratio of the two times.
void BM_Decode255(benchmark::State& state) {
    const auto db = FullDatabase("");
    const auto encoded = encodeDatabase(db.Header, db.Puzzles);
    // The start is taken before the state loop, so the decode time includes the loop's own
    // overhead.
    const double decodeStart = threadSeconds();
    for (auto _ : state) {
        auto decoded = decodeDatabase(encoded);
        benchmark::DoNotOptimize(decoded);
    }
    const double decodeTime = threadSeconds() - decodeStart;

    std::vector<std::uint8_t> copy(encoded.size());
    const double copyStart = threadSeconds();
    // Runs exactly as many rounds as the decode loop did, so the ratio compares equal numbers of
    // passes over the same bytes.
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        std::memcpy(copy.data(), encoded.data(), encoded.size());
        benchmark::DoNotOptimize(copy.data());
        // ClobberMemory makes the copy count as written every round, so the loop cannot be folded
        // away.
        benchmark::ClobberMemory();
    }
    const double copyTime = threadSeconds() - copyStart;

    const auto bytes = static_cast<double>(state.iterations()) * static_cast<double>(encoded.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["memcpy_bytes_per_second"] =
        benchmark::Counter(bytes / copyTime, {}, benchmark::Counter::kIs1024);
    // The ratio of the two times: a decode of 2 ms against a copy of 0.1 ms gives 20.
    state.counters["times_memcpy"] = decodeTime / copyTime;
}
BENCHMARK(BM_Decode255);

void BM_SaveFile255(benchmark::State& state) {
    const auto db = FullDatabase(TempPath());
    for (auto _ : state) {
        // Replace mode rewrites the same temporary file each iteration.
        benchmark::DoNotOptimize(writeDatabaseFile(db, SaveMode::Replace));
    }
    // The byte count is a constant, 13 + 83 × 256 = 21,261 bytes per iteration, not measured from
    // the file.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (13 + 83 * 256)));
    std::filesystem::remove(TempPath());
}
BENCHMARK(BM_SaveFile255)->Unit(benchmark::kMicrosecond);

void BM_LoadFile255(benchmark::State& state) {
    // Written once before timing, so every iteration reads the same file.
    writeDatabaseFile(FullDatabase(TempPath()), SaveMode::Replace);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDatabaseFile(TempPath()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (13 + 83 * 256)));
    std::filesystem::remove(TempPath());
}
BENCHMARK(BM_LoadFile255)->Unit(benchmark::kMicrosecond);

} // namespace
