#pragma once
// What a database file held when the editor last read or wrote it, so that the editor notices when
// another program changed it since: whether it was there, its stamp, and a SHA-256 of its bytes.

#include "database/FileAccess.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <string>

namespace quorbix {

// The SHA-256 of a database's bytes, which names a version of its file and checks a recovery copy.
QByteArray sha256Of(std::span<const std::uint8_t> bytes);

struct FileVersion {
    enum class State {
        Unknown,    // nothing was remembered: nothing to compare
        Missing,    // no file was under the name
        Unreadable, // something was there that could not be read
        Present,
    };
    State state = State::Unknown;
    FileStamp stamp;   // for Present
    QByteArray sha256; // of the bytes, for Present

    static FileVersion ofBytes(std::span<const std::uint8_t> bytes, const FileStamp& stamp);
    // The file as it stands now, read and hashed.
    static FileVersion onDisk(const std::string& path);
    // Just written with these bytes: the file's stamp as it stands now, the hash of what was written.
    static FileVersion written(const std::string& path, std::span<const std::uint8_t> bytes);

    bool known() const { return state != State::Unknown; }
    // The same database: both there with the same bytes, or both missing. A new modification time or
    // inode alone, as a copy or a touch gives, is no change to the database.
    bool sameContent(const FileVersion& other) const;
    // Whether the name still leads to the very file this version saw, untouched since: a cheap test
    // that saves reading it again.
    bool stampStillHolds(const std::string& path) const;
};

} // namespace quorbix
