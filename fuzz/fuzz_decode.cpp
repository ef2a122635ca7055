// Any bytes against the file format, read here straight from the bytes rather than through the codec:
// the decoder accepts exactly the inputs that pass every test of loading, rejects the others for the
// first test they fail (in loading's order, a header too short read as if its missing bytes were
// zeros), and every field it decodes is the bytes at the field's offset. What it accepts, the encoder
// writes in the editor's arrangement and the decoder reads back as the writer's rules say.
#include "ByteRules.h"
#include "database/PdbCodec.h"

#include <optional>

using namespace quorbix;
using fuzzing::require;

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    // The header test's view: a byte the file lacks is a zero.
    UNTRACED std::uint8_t padded(std::size_t at) const { return at < size ? data[at] : 0; }
    UNTRACED std::uint32_t le(std::size_t at, int width) const {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i) {
            value = value << 8 | padded(at + static_cast<std::size_t>(i));
        }
        return value;
    }
    UNTRACED std::uint32_t be(std::size_t at, int width) const {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            value = value << 8 | padded(at + static_cast<std::size_t>(i));
        }
        return value;
    }
    UNTRACED bool holds(std::uint64_t at, std::uint64_t length) const { return at + length <= size; }
};

UNTRACED constexpr std::size_t entry(std::size_t record) {
    return 78 + 8 * record;
}

UNTRACED int recordCount(const Bytes& in) {
    return static_cast<std::int16_t>(in.be(76, 2));
}

// The verdict of loading's tests, in their order; nothing for an accepted file.
UNTRACED std::optional<Rejection::Kind> expectedVerdict(const Bytes& in) {
    using Kind = Rejection::Kind;
    const bool qxpd = in.padded(60) == 'Q' && in.padded(61) == 'x' && in.padded(62) == 'p' &&
                      in.padded(63) == 'd' && in.padded(64) == 'Q' && in.padded(65) == 'x' &&
                      in.padded(66) == 'p' && in.padded(67) == 'd';
    if (in.le(34, 2) != 0 || in.le(36, 4) != 0x06D144AE || !qxpd || recordCount(in) < 2) {
        return Kind::NotPuzzleDatabase;
    }
    if (!in.holds(0, entry(1))) {
        return Kind::Damaged;
    }
    const std::uint32_t info = in.be(entry(0), 4);
    if (!in.holds(info, 8)) {
        return Kind::Damaged;
    }
    if (in.be(info, 2) != 1 || in.be(info + 2, 2) != 0) {
        return Kind::TooNew;
    }
    const int records = recordCount(in);
    if (records > 256) {
        return Kind::TooManyPuzzles;
    }
    if (!in.holds(0, entry(static_cast<std::size_t>(records)))) {
        return Kind::Damaged;
    }
    for (std::size_t i = 1; i < static_cast<std::size_t>(records); ++i) {
        if (!in.holds(in.be(entry(i), 4), 75)) {
            return Kind::Damaged;
        }
    }
    return std::nullopt;
}

// A text field as read from the file: the bytes before the first NUL, then spaces.
UNTRACED bool fieldIs(std::string_view field, const std::uint8_t* bytes) {
    bool ended = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        ended = ended || bytes[i] == 0;
        if (field[i] != (ended ? ' ' : static_cast<char>(bytes[i]))) {
            return false;
        }
    }
    return true;
}

UNTRACED void requireFieldsAreTheBytes(const DecodedDatabase& decoded, const Bytes& in) {
    const DatabaseHeader& h = decoded.header;
    require(fieldIs(h.name.view(), in.data), "the title is the bytes at 0");
    require(h.attributes == in.le(32, 2) && h.version == in.le(34, 2), "attributes and version");
    require(h.creationDate == in.le(36, 4) && h.modificationDate == in.le(40, 4) &&
                h.lastBackupDate == in.le(44, 4) && h.modificationNumber == in.le(48, 4) &&
                h.appInfoID == in.le(52, 4) && h.sortInfoID == in.le(56, 4),
            "the dates and numbers at 36 to 59");
    require(h.type.view() == std::string_view(reinterpret_cast<const char*>(in.data) + 60, 4) &&
                h.creator.view() == std::string_view(reinterpret_cast<const char*>(in.data) + 64, 4),
            "type and creator");
    require(h.uniqueIDSeed == in.le(68, 4) && h.nextRecordListID == in.le(72, 4), "the numbers at 68 to 75");
    require(h.numRecords == recordCount(in), "numRecords");
    require(decoded.puzzles.size() == static_cast<std::size_t>(h.numRecords - 1), "one record per puzzle");
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        const std::uint8_t* record = in.data + in.be(entry(i + 1), 4);
        const PuzzleRecord& p = decoded.puzzles[i];
        require(fieldIs(p.Row1.view(), record) && fieldIs(p.Row2.view(), record + 15) &&
                    fieldIs(p.Row3.view(), record + 30) && fieldIs(p.Row4.view(), record + 45) &&
                    fieldIs(p.Category.view(), record + 60),
                "each puzzle is the 75 bytes its entry points to");
    }
}

// Encodes the accepted database once: every byte by the format's rules, and the writer's rules on
// reading back.
UNTRACED void requireWrittenAsTheWriterDoes(const DecodedDatabase& decoded) {
    static PuzzleStore store; // one store for every run: slots above the count are never read
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        store(static_cast<std::int16_t>(i + 1)) = decoded.puzzles[i];
    }
    const auto encoded = encodeDatabase(decoded.header, store);
    fuzzing::requireWrittenByTheRules(encoded, decoded.header, decoded.puzzles);

    const auto again = decodeDatabase(encoded);
    const auto* reread = std::get_if<DecodedDatabase>(&again);
    require(reread != nullptr, "what the encoder writes is accepted");
    DatabaseHeader header = decoded.header;
    header.name = trimSpaces(header.name.view());
    require(reread->header == header, "the header comes back, its title trimmed");
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        const PuzzleRecord& p = decoded.puzzles[i];
        const PuzzleRecord& q = reread->puzzles[i];
        require(q.Row1.view() == FixedText<15>(p.Row1.view().substr(0, 14)).view() &&
                    q.Row2.view() == FixedText<15>(p.Row2.view().substr(0, 14)).view() &&
                    q.Row3.view() == FixedText<15>(p.Row3.view().substr(0, 14)).view() &&
                    q.Row4.view() == FixedText<15>(p.Row4.view().substr(0, 14)).view(),
                "each row comes back as its first 14 characters");
        require(q.Category.view() == FixedText<15>(trimSpaces(p.Category.view())).view(),
                "each category comes back trimmed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes in{data, size};
    const auto result = decodeDatabase({data, size});
    const auto expected = expectedVerdict(in);
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        require(expected.has_value() && *expected == rejection->kind,
                "a rejection names the first test of loading that the bytes fail");
        return 0;
    }
    require(!expected.has_value(), "an accepted input passes every test of loading");
    const auto& decoded = std::get<DecodedDatabase>(result);
    requireFieldsAreTheBytes(decoded, in);
    requireWrittenAsTheWriterDoes(decoded);
    return 0;
}
