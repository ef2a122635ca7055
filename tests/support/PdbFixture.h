/*
 * bytes() lays out the whole file in one pass: the header fields below, a list of eight bytes per
 * record, two zero bytes, then the records in the order placement gives. Every offset in the list
 * is worked out before anything after the list is written, so records can sit in any order, and
 * gaps or longer puzzle records shift each later offset. Left at its defaults, a fixture holds the
 * information record and one puzzle with the default rows.
 */
#pragma once
// Builds database files byte by byte, independently of the editor's encoder, including layouts the
// editor never writes: records in another order, longer records, gaps, broken headers.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace quorbix::testing {

struct FixturePuzzle {
    std::string row1 = "*            *";
    std::string row2 = "              ";
    std::string row3 = "              ";
    std::string row4 = "*            *";
    std::string category;
};

struct PdbFixture {
    std::string title = "Fixture";
    std::uint16_t version = 0;
    std::uint32_t creationDate = 0x06D144AE;
    std::string type = "Qxpd";
    std::string creator = "Qxpd";
    std::uint32_t modificationNumber = 0;
    std::vector<FixturePuzzle> puzzles{FixturePuzzle{}};
    std::uint16_t infoMajor = 1;
    std::uint16_t infoMinor = 0;
    // Layout: the order in which records (0 = information record) are placed after the list,
    // bytes of padding after each record, and the size given to each puzzle record.
    std::vector<int> placement; // empty: 0, 1, 2, ...
    std::size_t gap = 0;
    std::size_t puzzleRecordSize = 75;
    int numRecordsOverride = -1; // as the big-endian bytes at offset 76

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        auto text = [&](const std::string& t, std::size_t width) {
            for (std::size_t i = 0; i < width; ++i) {
                // Fixed-width text: the characters up to the width, then one zero byte, then
                // spaces. Text as long as the width or longer is cut with no zero byte; a
                // 14-character row in 15 bytes ends in a single zero.
                out.push_back(i < t.size() ? static_cast<std::uint8_t>(t[i]) : (i == t.size() ? 0 : ' '));
            }
        };
        auto le = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) {
                out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        };
        auto be = [&](std::uint32_t v, int n) {
            for (int i = n - 1; i >= 0; --i) {
                out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        };
        // One information record plus one per puzzle; numRecordsOverride changes only the count
        // written at offset 76, never how many list entries or records follow.
        const auto records = puzzles.size() + 1;
        text(title, 32);
        le(0, 2);
        le(version, 2);
        le(creationDate, 4);
        le(creationDate, 4);
        le(0, 4);
        le(modificationNumber, 4);
        le(0, 4);
        le(0, 4);
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), creator.begin(), creator.end());
        le(0, 4);
        le(0, 4);
        be(numRecordsOverride >= 0 ? static_cast<std::uint32_t>(numRecordsOverride)
                                   : static_cast<std::uint32_t>(records),
           2);

        std::vector<int> order = placement;
        if (order.empty()) {
            order.resize(records);
            std::iota(order.begin(), order.end(), 0);
        }
        std::vector<std::uint32_t> offsets(records, 0);
        // The header takes 78 bytes and the list ends with two zero bytes, so records start at 80
        // + 8 per record. With one puzzle, the information record sits at 96 and the puzzle at
        // 104.
        std::uint32_t at = static_cast<std::uint32_t>(80 + 8 * records);
        for (int record : order) {
            // A record left out of placement keeps offset 0 and is never written.
            offsets[static_cast<std::size_t>(record)] = at;
            at += static_cast<std::uint32_t>((record == 0 ? 8 : puzzleRecordSize) + gap);
        }
        for (std::size_t i = 0; i < records; ++i) {
            be(offsets[i], 4);
            out.push_back(0x40);
            be(0x6F8000 + static_cast<std::uint32_t>(i), 3);
        }
        be(0, 2);
        for (int record : order) {
            if (record == 0) {
                be(infoMajor, 2);
                be(infoMinor, 2);
                // The number of puzzle records, not counting the information record itself.
                be(static_cast<std::uint32_t>(records - 1), 2);
                be(1, 2);
            } else {
                const FixturePuzzle& p = puzzles[static_cast<std::size_t>(record - 1)];
                for (const auto* row : {&p.row1, &p.row2, &p.row3, &p.row4}) {
                    text(*row, 15);
                }
                text(p.category, 15);
                // Bytes past the 75 of rows and category are 0xEE, and gap bytes 0xDD, so the two
                // fills can be told apart in the file.
                out.insert(out.end(), puzzleRecordSize - 75, 0xEE);
            }
            out.insert(out.end(), gap, 0xDD);
        }
        return out;
    }
};

} // namespace quorbix::testing
