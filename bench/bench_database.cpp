// Decoding and encoding a full 255-puzzle database, in memory and through a file.
#include "database/DatabaseFiles.h"
#include "database/PdbCodec.h"
#include "SilentDialogs.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace quorbix;

namespace {

using bench::SilentDialogs;

PuzzleDatabase FullDatabase(const std::string& path) {
    PuzzleDatabase db;
    ResetHeader(db.Header);
    db.Header.numRecords = kStoreSlots + 1;
    for (std::int16_t i = 1; i <= kStoreSlots; ++i) {
        db.Puzzles(i).Row1 = "*the quick  *";
        db.Puzzles(i).Row2 = " brown fox    ";
        db.Puzzles(i).Row3 = "  jumps over  ";
        db.Puzzles(i).Row4 = "*the lazy dog*";
        db.Puzzles(i).Category = "Pangram " + std::to_string(i);
    }
    db.DatabasePath = path;
    return db;
}

std::string TempPath() {
    return (std::filesystem::temp_directory_path() / "quorbix-bench.pdb").string();
}

void BM_Encode255(benchmark::State& state) {
    const auto db = FullDatabase("");
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = EncodeDatabase(db.Header, db.Puzzles);
        bytes += encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Encode255);

void BM_Decode255(benchmark::State& state) {
    const auto db = FullDatabase("");
    const auto encoded = EncodeDatabase(db.Header, db.Puzzles);
    for (auto _ : state) {
        auto decoded = DecodeDatabase(encoded);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_Decode255);

void BM_SaveFile255(benchmark::State& state) {
    const auto db = FullDatabase(TempPath());
    SilentDialogs dialogs;
    for (auto _ : state) {
        SaveDatabase(db, dialogs);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (13 + 83 * 256)));
    std::filesystem::remove(TempPath());
}
BENCHMARK(BM_SaveFile255)->Unit(benchmark::kMicrosecond);

void BM_LoadFile255(benchmark::State& state) {
    SilentDialogs dialogs;
    SaveDatabase(FullDatabase(TempPath()), dialogs);
    PuzzleDatabase db;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadDatabase(db, TempPath(), dialogs));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (13 + 83 * 256)));
    std::filesystem::remove(TempPath());
}
BENCHMARK(BM_LoadFile255)->Unit(benchmark::kMicrosecond);

} // namespace
