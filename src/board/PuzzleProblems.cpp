#include "board/PuzzleProblems.h"

#include "board/BoardKeys.h"
#include "board/BoardModel.h"
#include "board/ByteWords.h"
#include "board/PhraseIndex.h"
#include "database/DatabaseRules.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>

namespace quorbix {
namespace {

// Whether a cell (upper-cased first) and the category box hold each byte, worked out once: a check
// reads every shown character of every puzzle of many files.
struct TypeableBytes {
    std::array<bool, 256> typeable{};
    std::array<bool, 256> inCategory{};
    // Every letter and the space, in both: a text of nothing else needs no lookup.
    bool lettersAndSpace = true;

    TypeableBytes() {
        for (std::size_t b = 0; b < 256; ++b) {
            typeable[b] = isBoardCharacter(cp1252::toUpper(static_cast<char>(b)));
            inCategory[b] = isCategoryCharacter(static_cast<char>(b));
            const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
            lettersAndSpace = lettersAndSpace && ((typeable[b] && inCategory[b]) || !(letter || b == ' '));
        }
    }
};
// Made on first use, after the code page's own statics.
const TypeableBytes& typeableBytes() {
    static const TypeableBytes table;
    return table;
}

// Whether a text of 8 to 16 bytes holds nothing but ASCII letters and spaces, as most rows and
// categories do: two words that overlap, tested whole.
bool onlyLettersAndSpaces(std::string_view text) {
    std::uint64_t other = 0;
    for (const char* at : {text.data(), text.data() + text.size() - 8}) {
        const std::uint64_t word = bytewords::load(at);
        other |= ~(bytewords::letterBytes(word) | bytewords::bytesEqual(word, ' ')) & bytewords::kHighBits;
    }
    return other == 0;
}

// Notes each character of `text` (8 to 16 bytes) that `holds` refuses, once, in the order met, as
// `shown` shows it.
template <class Shown>
void noteUntypeable(const TypeableBytes& bytes, const std::array<bool, 256>& holds, std::string& untypeable,
                    std::string_view text, Shown shown) {
    if (bytes.lettersAndSpace && onlyLettersAndSpaces(text)) {
        return;
    }
    for (const char c : text) {
        const char noted = shown(c);
        if (!holds[static_cast<unsigned char>(c)] && untypeable.find(noted) == std::string::npos) {
            untypeable += noted;
        }
    }
}

FoundProblems problemsOf(std::span<const PuzzleRecord> puzzles, std::vector<PhraseKey>& keys) {
    FoundProblems found;
    found.puzzles.resize(puzzles.size());
    found.counts.puzzles = static_cast<int>(puzzles.size());
    keys.resize(puzzles.size());
    makePhraseKeys(puzzles, keys);
    const TypeableBytes& bytes = typeableBytes();
    PhraseIndex firstWith;
    firstWith.reserve(puzzles.size());
    std::array<std::uint8_t, kStoreSlots + 1> uses{}; // by first puzzle: how many puzzles have its phrase
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const PuzzleRecord& puzzle = puzzles[i];
        const PhraseKey& key = keys[i];
        const auto number = static_cast<std::int16_t>(i + 1);
        PuzzleProblems& problems = found.puzzles[i];
        // A blank puzzle shows no phrase; the end markers decide the rest.
        problems.blank = key.empty() && isBlankPuzzle(puzzle);
        problems.noCategory = lacksCategory(puzzle);
        // Rows as the board shows them (upper case), the category as it stands.
        for (const std::string_view row : shownRowTexts(puzzle)) {
            noteUntypeable(bytes, bytes.typeable, problems.untypeable, row,
                           [](char c) { return cp1252::toUpper(c); });
        }
        noteUntypeable(bytes, bytes.inCategory, problems.untypeable, puzzle.Category.view(),
                       [](char c) { return c; });
        // blank puzzles are reported as such, not as repeats of one another.
        if (!key.empty()) {
            const auto earlier = firstWith.add(key, {0, number});
            const std::int16_t first = earlier ? earlier->puzzle : number;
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
    // The store's slots are one array: puzzles 1 to the count lie one after another.
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(database.puzzleCount(), 0));
    return findProblems(count == 0 ? std::span<const PuzzleRecord>{}
                                   : std::span<const PuzzleRecord>(&database.Puzzles(1), count));
}

FoundProblems findProblems(std::span<const PuzzleRecord> puzzles) {
    std::vector<PhraseKey> keys;
    return findProblems(puzzles, keys);
}

FoundProblems findProblems(std::span<const PuzzleRecord> puzzles, std::vector<PhraseKey>& keys) {
    return problemsOf(puzzles.first(std::min<std::size_t>(puzzles.size(), kStoreSlots)), keys);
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

std::string summaryLine(const ProblemCounts& counts, const std::vector<std::string>& moreParts) {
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
    for (const std::string& part : moreParts) {
        add(part);
    }
    return counted(counts.puzzles, " puzzle: ", " puzzles: ") + (parts.empty() ? "no problems" : parts);
}

} // namespace quorbix
