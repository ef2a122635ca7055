#include "database/PdbCodec.h"

#include <cstdio>

namespace quorbix {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool has(std::uint64_t offset, std::uint64_t length) const { return offset + length <= m_bytes.size(); }
    std::size_t size() const { return m_bytes.size(); }

    std::uint16_t le16(std::size_t at) const {
        return static_cast<std::uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8);
    }
    std::uint32_t le32(std::size_t at) const {
        return static_cast<std::uint32_t>(m_bytes[at]) | static_cast<std::uint32_t>(m_bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(m_bytes[at + 2]) << 16 |
               static_cast<std::uint32_t>(m_bytes[at + 3]) << 24;
    }
    std::uint16_t be16(std::size_t at) const {
        return static_cast<std::uint16_t>(m_bytes[at] << 8 | m_bytes[at + 1]);
    }
    std::uint32_t be32(std::size_t at) const {
        return static_cast<std::uint32_t>(m_bytes[at]) << 24 |
               static_cast<std::uint32_t>(m_bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(m_bytes[at + 2]) << 8 | static_cast<std::uint32_t>(m_bytes[at + 3]);
    }
    std::string_view text(std::size_t at, std::size_t length) const {
        return {reinterpret_cast<const char*>(m_bytes.data() + at), length};
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

class Writer {
public:
    explicit Writer(std::size_t capacity) { m_bytes.reserve(capacity); }

    void le16(std::uint16_t v) { put({std::uint8_t(v), std::uint8_t(v >> 8)}); }
    void le32(std::uint32_t v) {
        put({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    }
    void be16(std::uint16_t v) { put({std::uint8_t(v >> 8), std::uint8_t(v)}); }
    void be32(std::uint32_t v) {
        put({std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    }
    void byte(std::uint8_t v) { m_bytes.push_back(v); }
    void text(std::string_view t) { m_bytes.insert(m_bytes.end(), t.begin(), t.end()); }

    // The text, a NUL when there is room, then spaces up to the field's width.
    void terminatedField(std::string_view t, std::size_t width) {
        t = t.substr(0, width);
        text(t);
        if (t.size() < width) {
            byte(0);
            m_bytes.insert(m_bytes.end(), width - t.size() - 1, ' ');
        }
    }

    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    void put(std::initializer_list<std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes); }
    std::vector<std::uint8_t> m_bytes;
};

template <std::size_t N> FixedText<N> readField(const Reader& reader, std::size_t at) {
    return FixedText<N>(CutAtNull(reader.text(at, N)));
}

std::string hex(std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", value);
    return buffer;
}

Rejection damaged(const std::string& part, std::uint64_t offset, std::uint64_t length, std::size_t fileSize) {
    return {Rejection::Kind::Damaged, part + " needs " + std::to_string(length) + " bytes at offset " +
                                          std::to_string(offset) + ", but the file is only " +
                                          std::to_string(fileSize) + " bytes long"};
}

Rejection notPuzzleDatabase(const std::string& detail) {
    return {Rejection::Kind::NotPuzzleDatabase, detail};
}

} // namespace

DecodeResult DecodeDatabase(std::span<const std::uint8_t> bytes) {
    const Reader in(bytes);
    if (!in.has(0, kHeaderSize)) {
        return damaged("the header", 0, kHeaderSize, in.size());
    }

    DatabaseHeader header;
    header.name = readField<32>(in, 0);
    header.attributes = in.le16(32);
    header.version = in.le16(34);
    header.creationDate = in.le32(36);
    header.modificationDate = in.le32(40);
    header.lastBackupDate = in.le32(44);
    header.modificationNumber = in.le32(48);
    header.appInfoID = in.le32(52);
    header.sortInfoID = in.le32(56);
    header.type = FixedText<4>(in.text(60, 4));
    header.creator = FixedText<4>(in.text(64, 4));
    header.uniqueIDSeed = in.le32(68);
    header.nextRecordListID = in.le32(72);
    header.numRecords = static_cast<std::int16_t>(in.be16(76));

    if (header.version != 0) {
        return notPuzzleDatabase("version is " + std::to_string(header.version) + ", not 0 (offset 34)");
    }
    if (header.creationDate != kFileKindMarker) {
        return notPuzzleDatabase("the creation date is " + hex(header.creationDate) + ", not " +
                                 hex(kFileKindMarker) + " (offset 36)");
    }
    if (in.text(60, 4) != "Qxpd" || in.text(64, 4) != "Qxpd") {
        return notPuzzleDatabase("type and creator are not \"Qxpd\" (offset 60)");
    }
    if (header.numRecords < 2) {
        return notPuzzleDatabase("the record count is " + std::to_string(header.numRecords) +
                                 ", fewer than 2 (offset 76)");
    }
    if (header.numRecords > kStoreSlots + 1) {
        return Rejection{Rejection::Kind::TooManyPuzzles, std::to_string(header.numRecords - 1) + " puzzles"};
    }

    const auto entryOffset = [](std::size_t record) { return kHeaderSize + kRecordEntrySize * record; };
    if (!in.has(entryOffset(0), kRecordEntrySize)) {
        return damaged("the record list", entryOffset(0), kRecordEntrySize, in.size());
    }
    const std::uint32_t infoOffset = in.be32(entryOffset(0));
    if (!in.has(infoOffset, kInfoRecordSize)) {
        return damaged("the information record", infoOffset, kInfoRecordSize, in.size());
    }
    if (in.be16(infoOffset) != 1 || in.be16(infoOffset + 2) != 0) {
        return Rejection{Rejection::Kind::TooNew, "the information record at offset " +
                                                      std::to_string(infoOffset) + " names format " +
                                                      std::to_string(in.be16(infoOffset)) + "." +
                                                      std::to_string(in.be16(infoOffset + 2))};
    }

    DecodedDatabase decoded{header, {}};
    const auto count = static_cast<std::size_t>(header.numRecords - 1);
    decoded.puzzles.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) {
        if (!in.has(entryOffset(i), kRecordEntrySize)) {
            return damaged("the record list entry of puzzle " + std::to_string(i), entryOffset(i),
                           kRecordEntrySize, in.size());
        }
        const std::uint32_t at = in.be32(entryOffset(i));
        if (!in.has(at, kPuzzleRecordSize)) {
            return damaged("puzzle " + std::to_string(i), at, kPuzzleRecordSize, in.size());
        }
        PuzzleRecord record;
        record.Row1 = readField<15>(in, at);
        record.Row2 = readField<15>(in, at + 15);
        record.Row3 = readField<15>(in, at + 30);
        record.Row4 = readField<15>(in, at + 45);
        record.Category = readField<15>(in, at + 60);
        decoded.puzzles.push_back(record);
    }
    return decoded;
}

std::vector<std::uint8_t> EncodeDatabase(const DatabaseHeader& header, const PuzzleStore& puzzles) {
    const auto records = static_cast<std::size_t>(header.numRecords);
    Writer out(13 + 83 * records);

    out.terminatedField(TrimSpaces(header.name.view()), 32);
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
    out.be16(static_cast<std::uint16_t>(header.numRecords));

    auto offset = static_cast<std::uint32_t>(80 + kRecordEntrySize * records);
    for (std::size_t i = 0; i < records; ++i) {
        out.be32(offset);
        out.byte(0x40);
        out.byte(0x6F);
        out.byte(0x80);
        out.byte(static_cast<std::uint8_t>(i));
        offset += static_cast<std::uint32_t>(i == 0 ? kInfoRecordSize : kPuzzleRecordSize);
    }
    out.be16(0);

    out.be16(1);
    out.be16(0);
    out.be16(static_cast<std::uint16_t>(records - 1));
    out.be16(1);

    for (std::size_t i = 1; i < records; ++i) {
        const PuzzleRecord& puzzle = puzzles(static_cast<std::int16_t>(i));
        for (const auto* row : {&puzzle.Row1, &puzzle.Row2, &puzzle.Row3, &puzzle.Row4}) {
            out.text(row->view().substr(0, 14));
            out.byte(0);
        }
        out.terminatedField(TrimSpaces(puzzle.Category.view()), 15);
    }
    return out.take();
}

std::string RejectionMessage(const std::string& path, const Rejection& rejection) {
    const std::string quoted = "\"" + path + "\"";
    switch (rejection.kind) {
    case Rejection::Kind::NotPuzzleDatabase:
        return quoted + " does not appear to be a Quorbix Puzzle Database.";
    case Rejection::Kind::TooNew:
        return quoted + " is too new a puzzle database for this version of the puzzle editor.  "
                        "Check the Velmora web site for an updated version of the Quorbix Puzzle Editor.";
    case Rejection::Kind::Damaged:
        return quoted + " is damaged or cut short: " + rejection.detail + ".";
    case Rejection::Kind::TooManyPuzzles:
        return quoted + " holds " + rejection.detail + ", more than the " + std::to_string(kStoreSlots) +
               " that the puzzle editor can hold.";
    }
    return quoted;
}

} // namespace quorbix
