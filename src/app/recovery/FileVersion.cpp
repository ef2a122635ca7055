/*
 * Builds FileVersion records and compares them. onDisk reads the file and hashes it, written
 * hashes the bytes it is given but takes the stamp from the disk, and both end in ofBytes.
 * sameContent weighs only the state, size and hash, while stampStillHolds checks only the stamp,
 * without reading the file.
 */
#include "app/recovery/FileVersion.h"

#include <QCryptographicHash>

#include <variant>
#include <vector>

namespace quorbix {

QByteArray sha256Of(std::span<const std::uint8_t> bytes) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
}

FileVersion FileVersion::ofBytes(std::span<const std::uint8_t> bytes, const FileStamp& stamp) {
    FileVersion version{State::Present, stamp, sha256Of(bytes)};
    version.stamp.size = bytes.size(); // what was read, whatever the file has grown to since
    return version;
}

FileVersion FileVersion::onDisk(const std::string& path) {
    FileStamp stamp;
    const auto read = readRegularFile(path, kLargestReadableFile, &stamp);
    // Every refusal other than Missing counts as Unreadable, and neither case keeps a stamp or a
    // hash.
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
        return FileVersion{
            refusal->kind == ReadRefusal::Kind::Missing ? State::Missing : State::Unreadable, {}, {}};
    }
    return ofBytes(std::get<std::vector<std::uint8_t>>(read), stamp);
}

FileVersion FileVersion::written(const std::string& path, std::span<const std::uint8_t> bytes) {
    // When the file gives no stamp, a default FileStamp is kept next to the hash of the written
    // bytes.
    return ofBytes(bytes, fileStamp(path).value_or(FileStamp{}));
}

bool FileVersion::sameContent(const FileVersion& other) const {
    // States other than Present equal the same state without any look at the stamp or the hash.
    return state == other.state &&
           (state != State::Present || (stamp.size == other.stamp.size && sha256 == other.sha256));
}

bool FileVersion::stampStillHolds(const std::string& path) const {
    const auto now = fileStamp(path);
    // Missing holds only while fileStamp still finds nothing; Unreadable and Unknown never hold,
    // so callers read the file again.
    return state == State::Present ? now == stamp : state == State::Missing && !now;
}

} // namespace quorbix
