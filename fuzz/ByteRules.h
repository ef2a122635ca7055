#pragma once
// What the fuzz targets hold the code to: `require`, which stops the run with the property it names,
// and the file format's byte rules, checked field by field on the bytes the encoder wrote. The rules
// are written out here on their own, sharing nothing with the writer, so that a fault in one of the
// writer's helpers (padding with NUL, a number in the wrong byte order, an offset off by one) cannot
// hide itself by being read back through the same helper.
#include "database/PuzzleDatabase.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

// The checks read every byte of an input. They are left out of coverage tracing: their branches mirror
// the code's, whose coverage guides the fuzzer already, and tracing their loops took most of each run.
#define UNTRACED __attribute__((no_sanitize("coverage")))

namespace fuzzing {

// Run before a broken property aborts, by a target that has something to tidy up.
inline void (*g_beforeAbort)() = nullptr;

UNTRACED inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        if (g_beforeAbort != nullptr) {
            g_beforeAbort();
        }
        std::abort();
    }
}

// A text without its leading and trailing spaces, as every user of a title or a category takes it.
UNTRACED inline std::string_view withoutOuterSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

class WrittenFile {
public:
    explicit WrittenFile(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    UNTRACED std::uint32_t littleEndian(std::size_t at, int width) const {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i) {
            value = value << 8 | m_bytes[at + static_cast<std::size_t>(i)];
        }
        return value;
    }
    UNTRACED std::uint32_t bigEndian(std::size_t at, int width) const {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            value = value << 8 | m_bytes[at + static_cast<std::size_t>(i)];
        }
        return value;
    }
    UNTRACED bool holds(std::size_t at, std::string_view text) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (m_bytes[at + i] != static_cast<std::uint8_t>(text[i])) {
                return false;
            }
        }
        return true;
    }
    // A title or a category: the text without outer spaces, a NUL when there is room, then spaces.
    UNTRACED bool holdsTerminated(std::size_t at, std::size_t width, std::string_view held) const {
        const std::string_view text = withoutOuterSpaces(held);
        if (text.size() > width || !holds(at, text)) {
            return false;
        }
        for (std::size_t i = text.size(); i < width; ++i) {
            if (m_bytes[at + i] != (i == text.size() ? 0 : ' ')) {
                return false;
            }
        }
        return true;
    }
    // A row: its first 14 characters, then a NUL.
    UNTRACED bool holdsRow(std::size_t at, std::string_view row) const {
        return holds(at, row.substr(0, 14)) && m_bytes[at + 14] == 0;
    }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
};

// The bytes the encoder wrote for this header and these puzzles follow the format's rules: its
// arrangement, the header's numbers little-endian but numRecords big-endian, the record list's
// offsets, attributes and unique IDs, the information record, and each text's padding.
UNTRACED inline void requireWrittenByTheRules(std::span<const std::uint8_t> bytes,
                                              const quorbix::DatabaseHeader& h,
                                              const std::vector<quorbix::PuzzleRecord>& puzzles) {
    const WrittenFile file(bytes);
    const std::size_t records = puzzles.size() + 1;
    require(file.size() == 13 + 83 * records, "13 + 83 bytes a record");
    require(file.holdsTerminated(0, 32, h.name.view()), "the title: trimmed, a NUL, then spaces");
    require(file.littleEndian(32, 2) == h.attributes && file.littleEndian(34, 2) == h.version,
            "attributes and version little-endian at 32 and 34");
    require(file.littleEndian(36, 4) == h.creationDate && file.littleEndian(40, 4) == h.modificationDate &&
                file.littleEndian(44, 4) == h.lastBackupDate &&
                file.littleEndian(48, 4) == h.modificationNumber && file.littleEndian(52, 4) == h.appInfoID &&
                file.littleEndian(56, 4) == h.sortInfoID,
            "the dates and numbers little-endian at 36 to 59");
    require(file.holds(60, h.type.view()) && file.holds(64, h.creator.view()),
            "type and creator at 60 and 64");
    require(file.littleEndian(68, 4) == h.uniqueIDSeed && file.littleEndian(72, 4) == h.nextRecordListID,
            "the numbers little-endian at 68 to 75");
    require(static_cast<std::size_t>(h.numRecords) == records && file.bigEndian(76, 2) == records,
            "numRecords big-endian at 76, one for each record");

    std::uint32_t offset = static_cast<std::uint32_t>(80 + 8 * records);
    std::vector<std::uint32_t> offsets;
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t entry = 78 + 8 * i;
        require(file.bigEndian(entry, 4) == offset, "each entry points to its record, in order");
        require(file.bigEndian(entry + 4, 4) == (0x406F8000u | (i & 0xFF)),
                "each entry's attributes 40 and unique ID 6F 80 and its index");
        offsets.push_back(offset);
        offset += i == 0 ? 8 : 75;
    }
    const std::size_t afterList = 78 + 8 * records;
    require(file.bigEndian(afterList, 2) == 0, "two zero bytes after the record list");
    require(file.bigEndian(offsets[0], 4) == 0x00010000 &&
                file.bigEndian(offsets[0] + 4, 4) == ((records - 1) << 16 | 1),
            "the information record 1, 0, the count, 1");
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::size_t at = offsets[i + 1];
        const quorbix::PuzzleRecord& p = puzzles[i];
        require(file.holdsRow(at, p.Row1.view()) && file.holdsRow(at + 15, p.Row2.view()) &&
                    file.holdsRow(at + 30, p.Row3.view()) && file.holdsRow(at + 45, p.Row4.view()),
                "each row: 14 characters, then a NUL");
        require(file.holdsTerminated(at + 60, 15, p.Category.view()),
                "each category: trimmed, a NUL, then spaces");
    }
}

} // namespace fuzzing
