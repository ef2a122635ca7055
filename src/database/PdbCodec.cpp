/*
 * Turns the bytes of a puzzle database into its header and puzzle records, and writes them back in
 * the same layout. The header's numbers are little-endian except the record count. The record list
 * holds big-endian offsets: entry 0 points at an information record naming the format, and each
 * later entry points at one puzzle. Reader reads at given offsets without checking bounds, so
 * decodeDatabase asks has() before each read. Writer fills a buffer sized in advance from its
 * start, in the order the layout lays the pieces down.
 */
#include "database/PdbCodec.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace quorbix {
namespace {

constexpr bool kLittleEndianMachine = std::endian::native == std::endian::little;

// The file's big-endian numbers and the machine's order, converted by the database's own swaps.
constexpr std::int16_t BigEndian16(std::int16_t value) {
    // On a little-endian machine a big-endian field must be swapped; on a big-endian one it is
    // used as stored.
    return kLittleEndianMachine ? SwapInteger(value) : value;
}
constexpr std::int32_t BigEndian32(std::int32_t value) {
    return kLittleEndianMachine ? SwapLong(value) : value;
}
// The header's other numbers are little-endian in the file.
constexpr std::int16_t LittleEndian16(std::int16_t value) {
    return kLittleEndianMachine ? value : SwapInteger(value);
}
constexpr std::int32_t LittleEndian32(std::int32_t value) {
    return kLittleEndianMachine ? value : SwapLong(value);
}

// Reads fixed-width numbers and text at absolute offsets of a span; nothing here checks that the
// offset lies inside it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Compared in 64 bits, so a 32-bit offset read from the file plus a length cannot wrap around.
    bool has(std::uint64_t offset, std::uint64_t length) const { return offset + length <= m_bytes.size(); }
    std::size_t size() const { return m_bytes.size(); }

    std::uint16_t le16(std::size_t at) const {
        return static_cast<std::uint16_t>(LittleEndian16(load<std::int16_t>(at)));
    }
    std::uint32_t le32(std::size_t at) const {
        return static_cast<std::uint32_t>(LittleEndian32(load<std::int32_t>(at)));
    }
    std::uint16_t be16(std::size_t at) const {
        return static_cast<std::uint16_t>(BigEndian16(load<std::int16_t>(at)));
    }
    std::uint32_t be32(std::size_t at) const {
        return static_cast<std::uint32_t>(BigEndian32(load<std::int32_t>(at)));
    }
    std::string_view text(std::size_t at, std::size_t length) const { return {chars(at), length}; }
    const char* chars(std::size_t at) const { return reinterpret_cast<const char*>(m_bytes.data() + at); }

private:
    // memcpy rather than a cast, because an offset taken from the file need not be aligned for T.
    template <typename T> T load(std::size_t at) const {
        T value;
        std::memcpy(&value, m_bytes.data() + at, sizeof value);
        return value;
    }
    std::span<const std::uint8_t> m_bytes;
};

// Writes into a buffer of the file's final size, so that every piece is a fixed-size copy.
class Writer {
public:
    explicit Writer(std::size_t size) : m_bytes(size) {}

    void le16(std::uint16_t v) { store(LittleEndian16(static_cast<std::int16_t>(v))); }
    void le32(std::uint32_t v) { store(LittleEndian32(static_cast<std::int32_t>(v))); }
    void be16(std::uint16_t v) { store(BigEndian16(static_cast<std::int16_t>(v))); }
    void be32(std::uint32_t v) { store(BigEndian32(static_cast<std::int32_t>(v))); }
    void text(std::string_view t) {
        // Copies at the current position and moves past it; an empty view writes nothing.
        std::copy(t.begin(), t.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at)); // t may be {}
        m_at += t.size();
    }
    // The text, a NUL when there is room, then spaces up to the field's width.
    void terminatedField(std::string_view t, std::size_t width) {
        // Text longer than the field is cut to its width, and then no NUL follows. For example
        // "Hi" in 32 bytes gives 'H', 'i', a NUL and 29 spaces.
        t = t.substr(0, width);
        text(t);
        if (t.size() < width) {
            m_bytes[m_at] = 0;
            std::memset(m_bytes.data() + m_at + 1, ' ', width - t.size() - 1);
            m_at += width - t.size();
        }
    }
    // The first 14 characters of a row, then a NUL.
    void row(const FixedText<15>& row) {
        // Always fills exactly 15 bytes, so each row lands at a fixed offset in the record.
        std::memcpy(m_bytes.data() + m_at, row.view().data(), 14);
        m_bytes[m_at + 14] = 0;
        m_at += 15;
    }

    // Moves the buffer out; the Writer is spent afterwards.
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    template <typename T> void store(T value) {
        std::memcpy(m_bytes.data() + m_at, &value, sizeof value);
        m_at += sizeof value;
    }
    std::vector<std::uint8_t> m_bytes; // zero-filled: the unwritten bytes are the zeros the layout asks for
    std::size_t m_at = 0;
};

std::string hex(std::uint32_t value) {
    char buffer[16];
    // Eight hex digits with leading zeros, so 255 reads "0x000000FF".
    std::snprintf(buffer, sizeof buffer, "0x%08X", value);
    return buffer;
}

// Names the part by where it ends, which says how much is missing.
Rejection cutShort(const std::string& part, std::uint64_t offset, std::uint64_t length,
                   std::size_t fileSize) {
    // For example, a 10-byte file and an 8-byte part at offset 4 give "ends at byte 12, but the
    // file ends at byte 10".
    return {Rejection::Kind::Damaged, part + " ends at byte " + std::to_string(offset + length) +
                                          ", but the file ends at byte " + std::to_string(fileSize)};
}

Rejection notPuzzleDatabase(const std::string& detail) {
    return {Rejection::Kind::NotPuzzleDatabase, detail};
}

std::size_t entryOffset(std::size_t record) {
    return kHeaderSize + kRecordEntrySize * record;
}

std::size_t encodedSize(std::size_t records) {
    // The bytes Writer lays down: a 78-byte header, 8 per record-list entry, 2 zero bytes, an
    // 8-byte information record, and 75 per puzzle. That is 78 + 8r + 2 + 8 + 75(r − 1) = 13 +
    // 83r. Three records give 262.
    return 13 + 83 * records;
}

} // namespace

DecodeResult decodeDatabase(std::span<const std::uint8_t> bytes) {
    // The header test reads the bytes a short file lacks as zeros, so that a file too short to hold a
    // header is judged by the same test; only a file that passes it can be called cut short.
    std::array<std::uint8_t, kHeaderSize> headerBytes{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kHeaderSize), headerBytes.begin());
    const Reader head(headerBytes);

    DatabaseHeader header;
    header.name.assignFileField(head.chars(0));
    header.attributes = head.le16(32);
    header.version = head.le16(34);
    header.creationDate = head.le32(36);
    header.modificationDate = head.le32(40);
    header.lastBackupDate = head.le32(44);
    header.modificationNumber = head.le32(48);
    header.appInfoID = head.le32(52);
    header.sortInfoID = head.le32(56);
    header.type = head.text(60, 4);
    header.creator = head.text(64, 4);
    header.uniqueIDSeed = head.le32(68);
    header.nextRecordListID = head.le32(72);
    // A count above 32767 turns negative here and is then refused by the test for fewer than 2.
    header.numRecords = static_cast<std::int16_t>(head.be16(76));

    if (header.version != 0) {
        return notPuzzleDatabase("version is " + std::to_string(header.version) + ", not 0 (offset 34)");
    }
    if (header.creationDate != kFileKindMarker) {
        return notPuzzleDatabase("the creation date is " + hex(header.creationDate) + ", not " +
                                 hex(kFileKindMarker) + " (offset 36)");
    }
    // Checked on the header bytes themselves, since header.type and header.creator hold copies.
    if (head.text(60, 4) != "Qxpd" || head.text(64, 4) != "Qxpd") {
        return notPuzzleDatabase("type and creator are not \"Qxpd\" (offset 60)");
    }
    if (header.numRecords < 2) {
        return notPuzzleDatabase("the record count is " + std::to_string(header.numRecords) +
                                 ", fewer than 2 (offset 76)");
    }

    const Reader in(bytes);
    const auto records = static_cast<std::size_t>(header.numRecords);
    if (!in.has(0, kHeaderSize)) {
        return cutShort("the header", 0, kHeaderSize, in.size());
    }
    // Only the first entry is needed to find the information record. The message still names where
    // the whole list would end.
    if (!in.has(entryOffset(0), kRecordEntrySize)) {
        return cutShort("the record list", entryOffset(0), kRecordEntrySize * records, in.size());
    }
    const std::uint32_t infoOffset = in.be32(entryOffset(0));
    if (!in.has(infoOffset, kInfoRecordSize)) {
        return cutShort("the information record at byte " + std::to_string(infoOffset), infoOffset,
                        kInfoRecordSize, in.size());
    }
    // The format is judged before the puzzle count and the rest of the list. So a newer file is
    // called too new even when it is also cut short or holds too many puzzles.
    if (in.be16(infoOffset) != 1 || in.be16(infoOffset + 2) != 0) {
        return Rejection{Rejection::Kind::TooNew, "the information record at offset " +
                                                      std::to_string(infoOffset) + " names format " +
                                                      std::to_string(in.be16(infoOffset)) + "." +
                                                      std::to_string(in.be16(infoOffset + 2))};
    }
    // Record 0 is the information record, so the store's slots bound the records that follow it.
    if (header.numRecords > kStoreSlots + 1) {
        return Rejection{Rejection::Kind::TooManyPuzzles, std::to_string(header.numRecords - 1) + " puzzles"};
    }
    if (!in.has(entryOffset(0), kRecordEntrySize * records)) {
        return cutShort("the record list", entryOffset(0), kRecordEntrySize * records, in.size());
    }

    DecodedDatabase decoded{header, {}};
    decoded.puzzles.reserve(records - 1);
    // Each puzzle's offset comes from its own entry and is checked on its own. Two entries may
    // name the same bytes.
    for (std::size_t i = 1; i < records; ++i) {
        const std::uint32_t at = in.be32(entryOffset(i));
        if (!in.has(at, kPuzzleRecordSize)) {
            return cutShort("puzzle " + std::to_string(i) + " at byte " + std::to_string(at), at,
                            kPuzzleRecordSize, in.size());
        }
        PuzzleRecord record;
        // The rows and the category sit 15 bytes apart, at 0, 15, 30, 45 and 60 from the record's
        // offset.
        record.Row1.assignFileField(in.chars(at));
        record.Row2.assignFileField(in.chars(at + 15));
        record.Row3.assignFileField(in.chars(at + 30));
        record.Row4.assignFileField(in.chars(at + 45));
        record.Category.assignFileField(in.chars(at + 60));
        decoded.puzzles.push_back(record);
    }
    return decoded;
}

std::vector<std::uint8_t> encodeDatabase(const DatabaseHeader& header, const PuzzleStore& puzzles) {
    const auto records = static_cast<std::size_t>(header.numRecords);
    Writer out(encodedSize(records));

    // Spaces are trimmed before the name is written, since terminatedField itself pads the field
    // with spaces.
    out.terminatedField(trimSpaces(header.name.view()), 32);
    out.le16(header.attributes);
    out.le16(header.version);
    out.le32(header.creationDate);
    out.le32(header.modificationDate);
    out.le32(header.lastBackupDate);
    out.le32(header.modificationNumber);
    out.le32(header.appInfoID);
    out.le32(header.sortInfoID);
    out.text(header.type.view());
    out.text(header.creator.view());
    out.le32(header.uniqueIDSeed);
    out.le32(header.nextRecordListID);
    // The count is the one field of the header written big-endian, as decodeDatabase reads it.
    out.be16(static_cast<std::uint16_t>(header.numRecords));

    // The information record starts after the 78-byte header, the entries and the 2 zero bytes
    // written after the list. For three records it sits at 80 + 24 = 104, its 8 bytes put the
    // first puzzle at 112, and the second puzzle follows 75 bytes later at 187.
    auto offset = static_cast<std::uint32_t>(80 + kRecordEntrySize * records);
    for (std::size_t i = 0; i < records; ++i) {
        out.be32(offset);
        // The first three bytes are the same in every entry; the fourth is the record's index.
        const std::uint8_t attributesAndUniqueID[] = {0x40, 0x6F, 0x80, static_cast<std::uint8_t>(i)};
        out.text({reinterpret_cast<const char*>(attributesAndUniqueID), sizeof attributesAndUniqueID});
        offset += static_cast<std::uint32_t>(i == 0 ? kInfoRecordSize : kPuzzleRecordSize);
    }
    out.be16(0);

    // The first two numbers are the format, 1.0, which decodeDatabase demands. The third is the
    // number of puzzles.
    out.be16(1);
    out.be16(0);
    out.be16(static_cast<std::uint16_t>(records - 1));
    out.be16(1);

    // Puzzles are taken by index from 1, matching record numbers, because record 0 is the
    // information record.
    for (std::size_t i = 1; i < records; ++i) {
        const PuzzleRecord& puzzle = puzzles(static_cast<std::int16_t>(i));
        out.row(puzzle.Row1);
        out.row(puzzle.Row2);
        out.row(puzzle.Row3);
        out.row(puzzle.Row4);
        out.terminatedField(trimSpaces(puzzle.Category.view()), 15);
    }
    return out.take();
}

} // namespace quorbix
