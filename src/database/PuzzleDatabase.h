#pragma once
// The open puzzle database as held in memory: header, the 255-slot puzzle store and the file path.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorbix {

// A text field of exactly N characters: storing keeps the first N and fills the rest with spaces.
template <std::size_t N> class FixedText {
public:
    FixedText() { m_chars.fill(' '); }
    explicit FixedText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        std::copy_n(text.begin(), n, m_chars.begin());
        std::fill(m_chars.begin() + static_cast<std::ptrdiff_t>(n), m_chars.end(), ' ');
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    // A field as a file holds it: N bytes, cut at the first NUL and filled with spaces. Copying all N
    // bytes first and blanking the tail keeps a whole file's fields to fixed-size copies.
    void assignFileField(const char* bytes);

    std::string_view view() const { return {m_chars.data(), N}; }
    std::string str() const { return std::string(view()); }
    char operator[](std::size_t i) const { return m_chars[i]; }
    static constexpr std::size_t size() { return N; }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> m_chars;
};

// A stored row holds 14 characters before its 15th, which the board never shows.
inline constexpr std::size_t kStoredRowWidth = 14;
inline constexpr std::int16_t kStoreSlots = 255;      // puzzles a database can hold when read from a file
inline constexpr std::int16_t kMaxPuzzlesByAdd = 254; // the Add command stops here
inline constexpr std::uint32_t kFileKindMarker = 0x06D144AE;

struct DatabaseHeader {
    FixedText<32> name;
    std::uint16_t attributes = 0;
    std::uint16_t version = 0;
    std::uint32_t creationDate = 0;
    std::uint32_t modificationDate = 0;
    std::uint32_t lastBackupDate = 0;
    std::uint32_t modificationNumber = 0;
    std::uint32_t appInfoID = 0;
    std::uint32_t sortInfoID = 0;
    FixedText<4> type;
    FixedText<4> creator;
    std::uint32_t uniqueIDSeed = 0;
    std::uint32_t nextRecordListID = 0;
    std::int16_t numRecords = 1; // the information record plus the puzzles, in machine order

    bool operator==(const DatabaseHeader&) const = default;
};

struct PuzzleRecord {
    FixedText<15> Row1;
    FixedText<15> Row2;
    FixedText<15> Row3;
    FixedText<15> Row4;
    FixedText<15> Category;

    bool operator==(const PuzzleRecord&) const = default;
};

// Slots numbered 1 to 255; slots above the last puzzle keep whatever they held.
class PuzzleStore {
public:
    PuzzleRecord& operator()(std::int16_t number) { return m_slots.at(index(number)); }
    const PuzzleRecord& operator()(std::int16_t number) const { return m_slots.at(index(number)); }

    bool operator==(const PuzzleStore&) const = default;

private:
    static std::size_t index(std::int16_t number) { return static_cast<std::size_t>(number - 1); }
    std::array<PuzzleRecord, kStoreSlots> m_slots{};
};

struct PuzzleDatabase {
    DatabaseHeader Header;
    PuzzleStore Puzzles;
    std::string DatabasePath;

    std::int16_t puzzleCount() const { return static_cast<std::int16_t>(Header.numRecords - 1); }
    bool isOpen() const;
};

void ResetHeader(DatabaseHeader& header);
void BlankPuzzle(PuzzleStore& puzzles, std::int16_t number);
PuzzleRecord blankPuzzleRecord();

// Inline: the codec calls these for every field and number of a file.
// Reads eight bytes at a time where it can: a file has 1,275 puzzle fields, most of them 15 bytes.
inline std::string_view CutAtNull(std::string_view text) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        for (std::size_t at = 0; text.size() >= 8; at += 8) {
            at = std::min(at, text.size() - 8); // the last word may overlap the one before
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof word);
            // The lowest set bit marks the first zero byte; a borrow can set bits only above it.
            const std::uint64_t zeros = (word - kOnes) & ~word & kHighBits;
            if (zeros != 0) {
                return text.substr(0, at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8);
            }
            if (at == text.size() - 8) {
                return text;
            }
        }
    }
    return text.substr(0, text.find('\0'));
}
constexpr std::int16_t SwapInteger(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 8) | (bits << 8)));
}
constexpr std::int32_t SwapLong(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((bits >> 24) | ((bits >> 8) & 0x0000FF00u) |
                                     ((bits << 8) & 0x00FF0000u) | (bits << 24));
}

template <std::size_t N> void FixedText<N>::assignFileField(const char* bytes) {
    // Cut the source, not the copy: reading back what was just written stalls the processor.
    const auto kept = static_cast<std::ptrdiff_t>(CutAtNull({bytes, N}).size());
    std::memcpy(m_chars.data(), bytes, N);
    std::fill(m_chars.begin() + kept, m_chars.end(), ' ');
}

// Leading and trailing spaces go; other white space is text.
std::string_view trimSpaces(std::string_view text);

} // namespace quorbix
