#include "board/PhraseIndex.h"

#include "board/BoardModel.h"
#include "board/ByteWords.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace quorbix {
namespace {

using bytewords::kHighBits;
using bytewords::kOnes;

// The first pass copies 16 bytes from any shown cell of a record and keeps one bit per byte of the
// record up to the last shown cell; stored rows lie 15 bytes apart and show 14 at most, so a byte that
// is not shown stands between the cells of one row and those of the next.
static_assert(std::is_standard_layout_v<PuzzleRecord> && sizeof(PuzzleRecord) == 75);
static_assert(offsetof(PuzzleRecord, Row4) + kStoredRowWidth + 16 <= sizeof(PuzzleRecord));
static_assert(offsetof(PuzzleRecord, Row4) + kStoredRowWidth <= 64);

// Bit k set where byte k of the word is a space.
std::uint64_t spaceBits(std::uint64_t word) {
    return bytewords::highBitsToBits(bytewords::bytesEqual(word, ' '));
}

} // namespace

// The phrase, one space, zeros, and the length in byte 55; room behind for a 16-byte copy.
struct PhraseKey::LaidOut {
    alignas(16) unsigned char bytes[80];
};

// The words of the shown rows one after another, each with the space after it.
void PhraseKey::layOut(const PuzzleRecord& puzzle, LaidOut& out) {
    const auto* record = reinterpret_cast<const unsigned char*>(&puzzle);
    std::uint64_t letters = 0; // bit i: byte i of the record is a shown character other than a space
    for (const std::string_view row : shownRowTexts(puzzle)) {
        // 12 or 14 bytes: two words that overlap.
        const auto at = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(row.data()) - record);
        const std::size_t width = row.size();
        const std::uint64_t spaces = spaceBits(bytewords::load(record + at)) |
                                     (spaceBits(bytewords::load(record + at + width - 8)) << (width - 8));
        letters |= (~spaces & ((1ull << width) - 1)) << at;
    }
    std::memset(out.bytes, 0, sizeof out.bytes);
    std::size_t length = 0;
    for (; letters != 0; letters &= letters + (letters & (~letters + 1))) { // each run of letters: a word
        const auto start = static_cast<std::size_t>(std::countr_zero(letters));
        const auto run = static_cast<std::size_t>(std::countr_zero(~(letters >> start)));
        std::memcpy(out.bytes + length, record + start, 16);
        out.bytes[length + run] = ' ';
        length += run + 1;
    }
    std::memset(out.bytes + length, 0, 16); // what the last copy took from beyond its word
    out.bytes[55] = static_cast<unsigned char>(length - (length != 0 ? 1 : 0));
}

namespace {

// Every byte's upper case, for phrases with letters beyond ASCII.
struct UpperTable {
    std::array<unsigned char, 256> upper{};
    UpperTable() {
        for (std::size_t b = 0; b < upper.size(); ++b) {
            upper[b] = static_cast<unsigned char>(cp1252::toUpper(static_cast<char>(b)));
        }
    }
};

// Upper case in place, eight bytes at a time while they are ASCII (a to z lose 0x20, as
// cp1252::toUpper has it), byte by byte through the table otherwise.
void toUpperCase(std::array<std::uint64_t, 7>& words) {
    std::uint64_t high = 0;
    for (const std::uint64_t w : words) {
        high |= w;
    }
    if ((high & kHighBits) == 0) {
        for (std::uint64_t& w : words) {
            const std::uint64_t fromA = w + (0x80 - 'a') * kOnes; // high bit where the byte is 'a' or above
            const std::uint64_t pastZ = w + (0x80 - 'z' - 1) * kOnes;
            w ^= (fromA & ~pastZ & kHighBits) >> 2;
        }
        return;
    }
    static const UpperTable table;
    for (std::uint64_t& w : words) {
        std::uint64_t upper = 0;
        for (int shift = 0; shift < 64; shift += 8) {
            upper |= static_cast<std::uint64_t>(table.upper[(w >> shift) & 0xFF]) << shift;
        }
        w = upper;
    }
}

} // namespace

// Read back as words once the first pass's stores are through: at once, each word would wait for the
// bytes copied into it.
void PhraseKey::finish(const LaidOut& laidOut) {
    const unsigned char* bytes = laidOut.bytes;
    for (std::size_t i = 0; i < kWords; ++i) {
        m_words[i] = bytewords::load(bytes + 8 * i);
    }
    toUpperCase(m_words);
    m_hash = phrasehash::of(m_words);
}

PhraseKey::PhraseKey(const PuzzleRecord& puzzle) {
    LaidOut bytes;
    layOut(puzzle, bytes);
    finish(bytes);
}

void makePhraseKeys(std::span<const PuzzleRecord> puzzles, std::span<PhraseKey> keys) {
    constexpr std::size_t kBatch = 32;
    PhraseKey::LaidOut laidOut[kBatch];
    for (std::size_t first = 0; first < puzzles.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, puzzles.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            PhraseKey::layOut(puzzles[first + i], laidOut[i]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            keys[first + i].finish(laidOut[i]);
        }
    }
}

namespace {

constexpr std::uint64_t kLowHalf = 0xFFFFFFFFull;

std::size_t lengthOf(const std::array<std::uint64_t, 7>& words) {
    return static_cast<std::size_t>(words.back() >> 56);
}

} // namespace

void PhraseIndex::reserve(std::size_t phrases) {
    // Geometric, so that adding database after database copies each phrase a few times at most. Room
    // for the longest phrases costs nothing until it is written.
    const std::size_t words = phrases * (1 + PhraseKey::kWords);
    if (words > m_phrases.size()) {
        m_phrases.resize(std::max(words, 2 * m_phrases.size()));
    }
    if (2 * phrases > m_slots.size()) {
        growTo(std::bit_ceil(std::max<std::size_t>(2 * phrases, 16)));
    }
}

bool PhraseIndex::holds(std::size_t phrase, const PhraseKey& key) const {
    const std::size_t length = lengthOf(key.m_words);
    if (((m_phrases[phrase] >> 48) & 0xFF) != length) {
        return false;
    }
    return std::equal(key.m_words.begin(),
                      key.m_words.begin() + static_cast<std::ptrdiff_t>(wordsHeld(length)),
                      m_phrases.begin() + static_cast<std::ptrdiff_t>(phrase + 1));
}

PhrasePlace PhraseIndex::placeOf(std::size_t phrase) const {
    const std::uint64_t header = m_phrases[phrase];
    return {static_cast<std::int32_t>(header & kLowHalf), static_cast<std::int16_t>((header >> 32) & 0xFFFF)};
}

std::size_t PhraseIndex::slotOf(const PhraseKey& key) const {
    const std::size_t mask = m_slots.size() - 1;
    const std::uint64_t tag = key.hash() & ~kLowHalf;
    for (std::size_t slot = static_cast<std::size_t>(key.hash()) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = m_slots[slot];
        if (held == 0 || ((held & ~kLowHalf) == tag && holds((held & kLowHalf) - 1, key))) {
            return slot;
        }
    }
}

void PhraseIndex::prefetch(const PhraseKey& key) const {
    if (!m_slots.empty()) {
        __builtin_prefetch(&m_slots[static_cast<std::size_t>(key.hash()) & (m_slots.size() - 1)]);
    }
}

std::optional<PhrasePlace> PhraseIndex::find(const PhraseKey& key) const {
    if (m_slots.empty() || key.empty()) {
        return std::nullopt;
    }
    const std::uint64_t held = m_slots[slotOf(key)];
    return held == 0 ? std::nullopt : std::optional(placeOf((held & kLowHalf) - 1));
}

std::optional<PhrasePlace> PhraseIndex::add(const PhraseKey& key, PhrasePlace place) {
    if (key.empty()) {
        return std::nullopt;
    }
    if (2 * (m_count + 1) > m_slots.size()) {
        growTo(std::max<std::size_t>(2 * m_slots.size(), 16));
    }
    const std::size_t slot = slotOf(key);
    if (const std::uint64_t held = m_slots[slot]; held != 0) {
        return placeOf((held & kLowHalf) - 1);
    }
    if (m_used + 1 + PhraseKey::kWords > m_phrases.size()) {
        reserve(m_count + 1);
    }
    const std::size_t length = lengthOf(key.m_words);
    std::uint64_t* phrase = m_phrases.data() + m_used;
    phrase[0] = static_cast<std::uint32_t>(place.pack) |
                (static_cast<std::uint64_t>(static_cast<std::uint16_t>(place.puzzle)) << 32) |
                (std::uint64_t{length} << 48);
    std::copy_n(key.m_words.begin(), wordsHeld(length), phrase + 1);
    m_slots[slot] = (key.hash() & ~kLowHalf) | (m_used + 1);
    m_used += 1 + wordsHeld(length);
    ++m_count;
    return std::nullopt;
}

void PhraseIndex::addPuzzles(std::int32_t pack, std::span<const PuzzleRecord> puzzles) {
    reserve(m_count + puzzles.size());
    std::vector<PhraseKey> keys(puzzles.size());
    makePhraseKeys(puzzles, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        add(keys[i], {pack, static_cast<std::int16_t>(i + 1)});
    }
}

void PhraseIndex::growTo(std::size_t slots) {
    m_slots.assign(slots, 0);
    for (std::size_t phrase = 0; phrase < m_used;) {
        const auto length = static_cast<std::size_t>((m_phrases[phrase] >> 48) & 0xFF);
        PhraseKey key;
        std::copy_n(m_phrases.begin() + static_cast<std::ptrdiff_t>(phrase + 1), wordsHeld(length),
                    key.m_words.begin());
        key.m_words.back() |= std::uint64_t{length} << 56;
        key.m_hash = phrasehash::of(key.m_words);
        m_slots[slotOf(key)] = (key.hash() & ~kLowHalf) | (phrase + 1);
        phrase += 1 + wordsHeld(length);
    }
}

} // namespace quorbix
