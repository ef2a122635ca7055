#pragma once
// The byte layout of a puzzle database file, as a pure codec: no files, no dialogs.

#include "database/PuzzleDatabase.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

inline constexpr std::size_t kHeaderSize = 78;
inline constexpr std::size_t kRecordEntrySize = 8;
inline constexpr std::size_t kInfoRecordSize = 8;
inline constexpr std::size_t kPuzzleRecordSize = 75;

struct DecodedDatabase {
    DatabaseHeader header;
    std::vector<PuzzleRecord> puzzles; // puzzle 1 first
};

struct Rejection {
    enum class Kind {
        NotPuzzleDatabase, // a header test failed
        TooNew,            // the information record names a newer format
        Damaged,           // a part that must be read lies outside the file
        TooManyPuzzles,    // more puzzles than the store holds
    };
    Kind kind;
    std::string detail; // which check failed, and where
};

using DecodeResult = std::variant<DecodedDatabase, Rejection>;

// Checks every offset and length against the bytes before reading them.
DecodeResult decodeDatabase(std::span<const std::uint8_t> bytes);

// The bytes the game reads: always the same arrangement, 13 + 83 x numRecords bytes.
std::vector<std::uint8_t> encodeDatabase(const DatabaseHeader& header, const PuzzleStore& puzzles);

} // namespace quorbix
