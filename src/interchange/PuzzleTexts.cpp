/*
 * Maps each header field's name to its member through a variant of member pointers, so one loop
 * can read, write or bound any field whatever its width. Also turns the stored Windows-1252 texts
 * into trimmed UTF-8 for messages and output.
 */
#include "interchange/PuzzleTexts.h"

#include "board/BoardLayout.h"
#include "text/Windows1252.h"

#include <limits>
#include <type_traits>
#include <utility>

namespace quorbix::interchange {

const std::array<HeaderField, 11> kHeaderFields{{
    {"attributes", &DatabaseHeader::attributes},
    {"version", &DatabaseHeader::version},
    {"creationDate", &DatabaseHeader::creationDate},
    {"modificationDate", &DatabaseHeader::modificationDate},
    {"lastBackupDate", &DatabaseHeader::lastBackupDate},
    {"modificationNumber", &DatabaseHeader::modificationNumber},
    {"appInfoID", &DatabaseHeader::appInfoID},
    {"sortInfoID", &DatabaseHeader::sortInfoID},
    {"uniqueIDSeed", &DatabaseHeader::uniqueIDSeed},
    {"nextRecordListID", &DatabaseHeader::nextRecordListID},
    {"numRecords", &DatabaseHeader::numRecords},
}};

std::uint32_t HeaderField::largest() const {
    return std::visit(
        [](auto field) -> std::uint32_t {
            using Value = std::remove_cvref_t<decltype(std::declval<DatabaseHeader>().*field)>;
            // The bound is that of the unsigned counterpart, so numRecords' int16 reports 65535,
            // as a uint16 field does.
            return std::numeric_limits<std::make_unsigned_t<Value>>::max();
        },
        member);
}

std::uint32_t HeaderField::get(const DatabaseHeader& header) const {
    return std::visit(
        [&](auto field) -> std::uint32_t {
            using Value = std::remove_cvref_t<decltype(header.*field)>;
            // Going through the unsigned type keeps a negative int16 such as -1 at 65535 instead
            // of extending its sign to 4294967295.
            return static_cast<std::make_unsigned_t<Value>>(header.*field);
        },
        member);
}

void HeaderField::set(DatabaseHeader& header, std::uint32_t value) const {
    std::visit(
        [&](auto field) {
            using Value = std::remove_cvref_t<decltype(header.*field)>;
            // A value above largest() keeps only the field's low bits.
            header.*field = static_cast<Value>(value);
        },
        member);
}

std::string titleText(const DatabaseHeader& header) {
    return cp1252::bytesToUtf8(trimSpaces(header.name.view()));
}

std::string categoryText(const PuzzleRecord& puzzle) {
    return cp1252::bytesToUtf8(trimSpaces(puzzle.Category.view()));
}

std::string phraseText(const PuzzleRecord& puzzle) {
    return cp1252::bytesToUtf8(recordPhrase(puzzle));
}

std::string plural(int count, std::string_view one, std::string_view many) {
    // plural(1, "puzzle", "puzzles") gives "1 puzzle"; 0 and 2 take the plural.
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string inQuotes(std::string_view text) {
    return '"' + cp1252::escapeControls(text) + '"';
}

} // namespace quorbix::interchange
