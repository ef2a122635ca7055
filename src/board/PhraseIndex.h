#pragma once
// Phrases compared fast: a puzzle's phrase as a key of fixed size with a hash that spreads phrases
// told apart by one letter ("MOVIE TITLE 12") as well as any others, and an index of the phrases of
// one database or many, which names the puzzle that had each phrase first. The puzzle list and
// quorbix-pdb check find a database's repeated phrases with it, and check the phrases that repeat a
// puzzle of another file it was given; the editor can compare the open database with other packs.

#include "board/LargeTableAllocator.h"
#include "database/PuzzleDatabase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorbix {

namespace phrasehash {
// Every bit of every word reaches every bit of the hash (the words folded in by multiplication, then
// murmur's finalizer), so keys that differ in one character land in unrelated slots.
constexpr std::uint64_t of(const std::array<std::uint64_t, 7>& words) {
    std::uint64_t h = 0;
    for (const std::uint64_t w : words) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}
} // namespace phrasehash

// The phrase as recordPhrase gives it (the shown rows joined by spaces, in upper case, spaces folded),
// in seven words of eight bytes, the first character lowest: up to 55 characters, then bytes that
// follow from them, the length in the top byte; the blank phrase is all zeros. Two puzzles have the
// same phrase exactly when their keys are equal.
class PhraseKey {
public:
    PhraseKey() = default; // the blank phrase
    explicit PhraseKey(const PuzzleRecord& puzzle);

    bool empty() const { return (m_words[kWords - 1] >> 56) == 0; } // the length byte
    std::uint64_t hash() const { return m_hash; }
    bool operator==(const PhraseKey& other) const {
        std::uint64_t differ = m_hash ^ other.m_hash;
        for (std::size_t i = 0; i < kWords; ++i) {
            differ |= m_words[i] ^ other.m_words[i];
        }
        return differ == 0;
    }

private:
    // The key's bytes as a first pass lays them out; a second pass reads them as words.
    struct LaidOut;
    static void layOut(const PuzzleRecord& puzzle, LaidOut& out);
    void finish(const LaidOut& laidOut);
    friend void makePhraseKeys(std::span<const PuzzleRecord> puzzles, std::span<PhraseKey> keys);
    friend class PhraseIndex;

    static constexpr std::size_t kWords = 7;

    std::array<std::uint64_t, kWords> m_words{};
    std::uint64_t m_hash = phrasehash::of({});
};

// keys[i] = PhraseKey(puzzles[i]) for every puzzle: each pass over a batch of puzzles at a time, so
// that no key waits for its own bytes to be written.
void makePhraseKeys(std::span<const PuzzleRecord> puzzles, std::span<PhraseKey> keys);

// A puzzle found by an index: `pack` is the caller's number for its database (the position of a file
// in a list, say), `puzzle` its number there, from 1.
struct PhrasePlace {
    std::int32_t pack = 0;
    std::int16_t puzzle = 0;

    bool operator==(const PhrasePlace&) const = default;
};

// Phrases with the place each was first added at. Blank phrases are never added or found. The table
// grows with the phrases, at most half full, so that a lookup costs about one probe whatever the
// phrases are. Not safe to change from two threads at once; lookups may run side by side.
class PhraseIndex {
public:
    // Room for `phrases` phrases without growing.
    void reserve(std::size_t phrases);
    std::size_t size() const { return m_count; }

    // Where the phrase was first added; nothing for a phrase never added, and for the blank phrase.
    std::optional<PhrasePlace> find(const PhraseKey& key) const;
    std::optional<PhrasePlace> find(const PuzzleRecord& puzzle) const { return find(PhraseKey(puzzle)); }

    // Adds the phrase at `place`, unless it is there already: then the place it had first, which
    // it keeps. The blank phrase is left out (nothing comes back).
    std::optional<PhrasePlace> add(const PhraseKey& key, PhrasePlace place);
    // Adds the phrases of a database's puzzles (puzzles[0] is puzzle 1) as pack `pack`.
    void addPuzzles(std::int32_t pack, std::span<const PuzzleRecord> puzzles);

    // Starts fetching the memory that finding or adding the key will read: a caller with many keys
    // asks for one a few keys ahead, so that the table's memory comes while it works.
    void prefetch(const PhraseKey& key) const;

private:
    // A key's words up to the one with its last character and the space after it: the words after
    // those follow from its length (zeros, and the length in the top byte).
    static std::size_t wordsHeld(std::size_t length) { return length / 8 + 1; }
    // The slot of the key, or of the free slot where it would go.
    std::size_t slotOf(const PhraseKey& key) const;
    bool holds(std::size_t phrase, const PhraseKey& key) const;
    PhrasePlace placeOf(std::size_t phrase) const;
    void growTo(std::size_t slots);

    // Each slot holds 0 (free), or where a phrase starts in m_phrases, plus 1, in its low half and the
    // top half of the phrase's hash in its high half, so that a probe reads a phrase only when the
    // hashes agree.
    std::vector<std::uint64_t, LargeTableAllocator<std::uint64_t>> m_slots;
    // Phrase after phrase, each a word with its place (pack, puzzle) and length, then its words held:
    // a table of many databases holds hundreds of thousands of them, some 40 bytes each.
    std::vector<std::uint64_t, LargeTableAllocator<std::uint64_t>> m_phrases; // the first m_used in use
    std::size_t m_used = 0;
    std::size_t m_count = 0;
};

} // namespace quorbix
