#include "board/PuzzleProblems.h"

#include "board/BoardKeys.h"
#include "board/BoardModel.h"
#include "database/DatabaseRules.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>

namespace quorbix {
namespace {

// Every byte's upper case and whether a cell and the category box hold it, worked out once: a check
// reads every shown character of every puzzle of many files.
struct ByteTable {
    std::array<unsigned char, 256> upper{};
    std::array<bool, 256> typeable{};
    std::array<bool, 256> inCategory{};

    ByteTable() {
        for (std::size_t b = 0; b < 256; ++b) {
            const char up = cp1252::toUpper(static_cast<char>(b));
            upper[b] = static_cast<unsigned char>(up);
            typeable[b] = isBoardCharacter(up);
            inCategory[b] = isCategoryCharacter(static_cast<char>(b));
        }
    }
};
// Made on first use, after the code page's own statics.
const ByteTable& byteTable() {
    static const ByteTable table;
    return table;
}

// The phrase as recordPhrase gives it (shown rows joined by spaces, upper case, spaces folded), held in
// a fixed number of bytes: 52 cells and 3 spaces at most, then its length, the rest zero. Two phrases
// are equal exactly when their keys are.
struct PhraseKey {
    static constexpr std::size_t kLengthByte = 55;
    std::array<std::uint64_t, 7> words; // left unset where a table of keys is made, set before use

    bool operator==(const PhraseKey&) const = default;
    bool empty() const { return bytes()[kLengthByte] == 0; }
    std::uint64_t hash() const {
        std::uint64_t h = 0;
        for (const std::uint64_t w : words) {
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        }
        return h ^ (h >> 32);
    }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words.data()); }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(words.data()); }
};

void noteUntypeable(std::string& untypeable, unsigned char shown) {
    if (untypeable.find(static_cast<char>(shown)) == std::string::npos) {
        untypeable += static_cast<char>(shown);
    }
}

// One pass over the characters the board shows: the phrase's key and the characters no key types.
PhraseKey readShownRows(const PuzzleRecord& puzzle, const ByteTable& bytes, std::string& untypeable) {
    PhraseKey key{};
    unsigned char* out = key.bytes();
    std::size_t length = 0;
    bool spaceDue = false; // a space goes in only before the next word, so none leads or trails
    for (const std::string_view row : shownRowTexts(puzzle)) {
        for (const char c : row) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == ' ') {
                spaceDue = length > 0;
                continue;
            }
            if (spaceDue) {
                out[length++] = ' ';
                spaceDue = false;
            }
            out[length++] = bytes.upper[byte];
            if (!bytes.typeable[byte]) {
                noteUntypeable(untypeable, bytes.upper[byte]);
            }
        }
        spaceDue = length > 0;
    }
    out[PhraseKey::kLengthByte] = static_cast<unsigned char>(length);
    return key;
}

// The earlier puzzle of each phrase, in a table of fixed size: a database holds 255 puzzles at most.
class FirstWithPhrase {
public:
    // The number of the first puzzle that had the key; `number` itself when it is the first.
    std::int16_t find(const PhraseKey& key, std::int16_t number) {
        auto slot = static_cast<std::size_t>(key.hash()) & (kSlots - 1);
        while (m_numbers[slot] != 0) {
            if (m_keys[static_cast<std::size_t>(m_numbers[slot])] == key) {
                return m_numbers[slot];
            }
            slot = (slot + 1) & (kSlots - 1);
        }
        m_keys[static_cast<std::size_t>(number)] = key;
        m_numbers[slot] = number;
        return number;
    }

private:
    static constexpr std::size_t kSlots = 512;     // at most half full
    std::array<std::int16_t, kSlots> m_numbers{};  // 0: a free slot
    std::array<PhraseKey, kStoreSlots + 1> m_keys; // by puzzle number
};

template <class PuzzleAt> FoundProblems problemsOf(std::int16_t count, PuzzleAt puzzleAt) {
    FoundProblems found;
    found.puzzles.resize(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
    found.counts.puzzles = static_cast<int>(found.puzzles.size());
    const ByteTable& bytes = byteTable();
    FirstWithPhrase firstWith;
    std::array<std::uint8_t, kStoreSlots + 1> uses{}; // by first puzzle: how many puzzles have its phrase
    for (std::int16_t number = 1; number <= count; ++number) {
        const PuzzleRecord& puzzle = puzzleAt(number);
        PuzzleProblems& problems = found.puzzles[static_cast<std::size_t>(number - 1)];
        const PhraseKey key = readShownRows(puzzle, bytes, problems.untypeable);
        // A blank puzzle shows no phrase; the end markers decide the rest.
        problems.blank = key.empty() && isBlankPuzzle(puzzle);
        const std::string_view category = trimSpaces(puzzle.Category.view());
        problems.noCategory = lacksCategory(puzzle);
        for (const char c : category) {
            const auto byte = static_cast<unsigned char>(c);
            if (!bytes.inCategory[byte]) {
                noteUntypeable(problems.untypeable, byte);
            }
        }
        // blank puzzles are reported as such, not as repeats of one another.
        if (!key.empty()) {
            const std::int16_t first = firstWith.find(key, number);
            if (first != number) {
                problems.sameAs = first;
                found.counts.repeatedPhrases += uses[static_cast<std::size_t>(first)] == 1 ? 1 : 0;
                ++found.counts.repeats;
            }
            ++uses[static_cast<std::size_t>(first)];
        }
        found.counts.blank += problems.blank ? 1 : 0;
        found.counts.noCategory += problems.noCategory ? 1 : 0;
        found.counts.untypeable += problems.untypeable.empty() ? 0 : 1;
    }
    return found;
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + (count == 1 ? one : many);
}

} // namespace

FoundProblems findProblems(const PuzzleDatabase& database) {
    return problemsOf(database.puzzleCount(),
                [&](std::int16_t number) -> const PuzzleRecord& { return database.Puzzles(number); });
}

FoundProblems findProblems(std::span<const PuzzleRecord> puzzles) {
    const auto count = static_cast<std::int16_t>(std::min<std::size_t>(puzzles.size(), kStoreSlots));
    return problemsOf(count, [&](std::int16_t number) -> const PuzzleRecord& {
        return puzzles[static_cast<std::size_t>(number - 1)];
    });
}

std::string problemWords(const PuzzleProblems& problems) {
    std::string words;
    const auto add = [&](const std::string& part) { words += words.empty() ? part : ", " + part; };
    if (problems.blank) {
        add("blank");
    }
    if (problems.noCategory) {
        add("no category");
    }
    if (problems.sameAs != 0) {
        add("the same phrase as puzzle " + std::to_string(problems.sameAs));
    }
    if (!problems.untypeable.empty()) {
        add(untypeableWords(problems.untypeable));
    }
    return words;
}

std::string untypeableWords(std::string_view untypeable) {
    std::string characters;
    for (const char c : untypeable) {
        characters += characters.empty() ? std::string(1, c) : std::string(" ") + c;
    }
    return "characters the keys cannot type: " + characters;
}

std::string summaryLine(const ProblemCounts& counts) {
    std::string parts;
    const auto add = [&](const std::string& part) { parts += parts.empty() ? part : ", " + part; };
    if (counts.blank > 0) {
        add(std::to_string(counts.blank) + " blank");
    }
    if (counts.noCategory > 0) {
        add(std::to_string(counts.noCategory) + " without a category");
    }
    if (counts.repeatedPhrases > 0) {
        // Twice when each repeated phrase has exactly one repeat.
        const bool twice = counts.repeats == counts.repeatedPhrases;
        add(counted(counts.repeatedPhrases, " phrase used", " phrases used") +
            (twice ? " twice" : " more than once"));
    }
    if (counts.untypeable > 0) {
        add(std::to_string(counts.untypeable) + " with characters the keys cannot type");
    }
    return counted(counts.puzzles, " puzzle: ", " puzzles: ") + (parts.empty() ? "no problems" : parts);
}

} // namespace quorbix
