#pragma once
// A recovery copy as it lies on disk: the bytes a save of the open database would write, which
// database file they belong to, what that file held when the author's changes began, and when the
// copy was made. A copy that is not whole in every part is refused, never read in half.

#include "app/recovery/FileVersion.h"
#include "database/PdbCodec.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

struct RecoveryCopy {
    std::string databasePath;
    QDateTime written;
    // The database file as it was last read or written before the changes the copy holds.
    FileVersion base;
    // What a save would have written.
    std::vector<std::uint8_t> bytes;
};

// A recovery copy found on disk, checked through: the database its bytes hold too.
struct ReadCopy {
    RecoveryCopy copy;
    DecodedDatabase database;
};

std::vector<std::uint8_t> encodeRecoveryCopy(const RecoveryCopy& copy);

// The copy these bytes hold, or why they are not a whole copy (for the author to read).
std::variant<ReadCopy, QString> decodeRecoveryCopy(std::span<const std::uint8_t> bytes);

} // namespace quorbix
