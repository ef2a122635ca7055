/*
 * Reads a database file into the editor's in-memory form, keeping the read failure itself rather
 * than a message. Describes the header's numeric fields as a table of name, largest value, getter
 * and setter. Small helpers turn stored code-page text into UTF-8 for display.
 */
#include "DatabaseViews.h"

#include "BoardLayout.h"
#include "BoardModel.h"
#include "Windows1252.h"

namespace quorbix::cli {

std::variant<PuzzleDatabase, ReadFailure> OpenDatabase(const std::string& path) {
    auto read = ReadDatabaseFile(path);
    if (auto* failure = std::get_if<ReadFailure>(&read)) {
        // The failure is moved out of `read`, which is not used again.
        return std::move(*failure);
    }
    PuzzleDatabase database;
    AdoptDatabase(database, std::get<DecodedDatabase>(read), path);
    return database;
}

// `largest` is the field's width in the file: 0xFFFF for 16-bit fields, 0xFFFFFFFF for 32-bit
// ones. The 16-bit getters declare std::uint32_t as their return type so that every lambda
// converts to the same function-pointer type. numRecords has no setter, and its getter takes only
// its low 16 bits.
const std::array<HeaderField, 11> kHeaderFields{{
    {"attributes", 0xFFFF, [](const DatabaseHeader& h) -> std::uint32_t { return h.attributes; },
     [](DatabaseHeader& h, std::uint32_t v) { h.attributes = static_cast<std::uint16_t>(v); }},
    {"version", 0xFFFF, [](const DatabaseHeader& h) -> std::uint32_t { return h.version; },
     [](DatabaseHeader& h, std::uint32_t v) { h.version = static_cast<std::uint16_t>(v); }},
    {"creationDate", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.creationDate; },
     [](DatabaseHeader& h, std::uint32_t v) { h.creationDate = v; }},
    {"modificationDate", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.modificationDate; },
     [](DatabaseHeader& h, std::uint32_t v) { h.modificationDate = v; }},
    {"lastBackupDate", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.lastBackupDate; },
     [](DatabaseHeader& h, std::uint32_t v) { h.lastBackupDate = v; }},
    {"modificationNumber", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.modificationNumber; },
     [](DatabaseHeader& h, std::uint32_t v) { h.modificationNumber = v; }},
    {"appInfoID", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.appInfoID; },
     [](DatabaseHeader& h, std::uint32_t v) { h.appInfoID = v; }},
    {"sortInfoID", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.sortInfoID; },
     [](DatabaseHeader& h, std::uint32_t v) { h.sortInfoID = v; }},
    {"uniqueIDSeed", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.uniqueIDSeed; },
     [](DatabaseHeader& h, std::uint32_t v) { h.uniqueIDSeed = v; }},
    {"nextRecordListID", 0xFFFFFFFF, [](const DatabaseHeader& h) { return h.nextRecordListID; },
     [](DatabaseHeader& h, std::uint32_t v) { h.nextRecordListID = v; }},
    {"numRecords", 0xFFFF,
     [](const DatabaseHeader& h) -> std::uint32_t { return static_cast<std::uint16_t>(h.numRecords); },
     nullptr},
}};

std::string TitleText(const DatabaseHeader& header) {
    return cp1252::BytesToUtf8(TrimSpaces(header.name.view()));
}

std::string CategoryText(const PuzzleRecord& puzzle) {
    return cp1252::BytesToUtf8(TrimSpaces(puzzle.Category.view()));
}

std::string PhraseText(const PuzzleRecord& puzzle) {
    // The phrase is not read from a stored string: the record is laid out as a board and the
    // board's phrase is read back.
    return cp1252::BytesToUtf8(BoardPhrase(BoardFromRecord(puzzle)));
}

std::string PlainLineEnds(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when an LF follows it: "a\r\nb" becomes "a\nb", while a lone CR, or
        // one at the very end, is kept.
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            plain += text[i];
        }
    }
    return plain;
}

std::string Plural(int count, std::string_view one, std::string_view many) {
    // Only a count of exactly 1 takes the singular form: Plural(0, "puzzle", "puzzles") gives "0
    // puzzles".
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace quorbix::cli
