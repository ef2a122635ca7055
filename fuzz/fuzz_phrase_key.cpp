// Any bytes as puzzles, against the phrase itself: two phrase keys are equal exactly when the phrases
// (recordPhrase) are, a key is blank exactly when the phrase is empty, keys made in a batch are the
// keys made one by one, and an index finds each phrase at the first puzzle that had it. The input is
// read as puzzles of 75 bytes; its bytes are also laid over a second set of puzzles with every space
// moved, so that equal phrases in different layouts are met often.
#include "ByteRules.h"
#include "board/BoardLayout.h"
#include "board/PhraseIndex.h"

#include <map>
#include <string>
#include <vector>

using namespace quorbix;
using fuzzing::require;

namespace {

PuzzleRecord recordFrom(const std::uint8_t* bytes) {
    PuzzleRecord record;
    const auto text = [bytes](std::size_t at) {
        return std::string_view(reinterpret_cast<const char*>(bytes) + at, 15);
    };
    record.Row1 = text(0);
    record.Row2 = text(15);
    record.Row3 = text(30);
    record.Row4 = text(45);
    record.Category = text(60);
    return record;
}

// The same characters with the spaces of each row gathered at its end: the phrase may change, which
// the comparison with recordPhrase then shows.
PuzzleRecord pushedLeft(const PuzzleRecord& record) {
    PuzzleRecord pushed = record;
    for (FixedText<15>* row : {&pushed.Row1, &pushed.Row2, &pushed.Row3, &pushed.Row4}) {
        std::string text = row->str();
        std::string letters;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ' ' || (i > 0 && text[i - 1] != ' ')) {
                letters += text[i];
            }
        }
        *row = letters;
    }
    return pushed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<PuzzleRecord> records;
    for (std::size_t at = 0; at + 75 <= size && records.size() < 64; at += 75) {
        records.push_back(recordFrom(data + at));
        records.push_back(pushedLeft(records.back()));
    }
    std::vector<PhraseKey> keys(records.size());
    makePhraseKeys(records, keys);
    std::vector<std::string> phrases;
    PhraseIndex index;
    std::map<std::string, std::size_t> firstOf;
    for (std::size_t i = 0; i < records.size(); ++i) {
        phrases.push_back(recordPhrase(records[i]));
        require(keys[i] == PhraseKey(records[i]), "a key made in a batch is the key made alone");
        require(keys[i].empty() == phrases[i].empty(), "a key is blank exactly when the phrase is empty");
        for (std::size_t j = 0; j < i; ++j) {
            require((keys[i] == keys[j]) == (phrases[i] == phrases[j]),
                    "two keys are equal exactly when their phrases are");
        }
        const auto earlier = index.add(keys[i], {7, static_cast<std::int16_t>(i + 1)});
        if (!phrases[i].empty()) {
            const auto [first, isNew] = firstOf.try_emplace(phrases[i], i);
            require(isNew ? !earlier
                          : earlier && earlier->puzzle == static_cast<std::int16_t>(first->second + 1),
                    "the index gives the first puzzle that had the phrase");
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto found = index.find(records[i]);
        require(phrases[i].empty()
                    ? !found
                    : found && found->puzzle == static_cast<std::int16_t>(firstOf[phrases[i]] + 1),
                "each phrase is found where it was first added");
    }
    return 0;
}
