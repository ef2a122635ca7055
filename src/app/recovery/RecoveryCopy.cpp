/*
 * Writes and reads a recovery copy as a fixed first line, one compact JSON line, and then the raw
 * database bytes. encodeRecoveryCopy puts the path, UTC time, base FileVersion, length and SHA-256
 * into that line. decodeRecoveryCopy checks them in order: the first line, the JSON fields, the
 * length, the hash, and then the database's own decoding. It returns the first failure as a
 * translatable sentence. baseObject and baseFrom carry a FileVersion through JSON, with 64-bit
 * numbers held as decimal text.
 */
#include "app/recovery/RecoveryCopy.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace quorbix {
namespace {

// Gives tr() the RecoveryCopy context, so these messages are translated under that name.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RecoveryCopy)
};

// A first line that names the file's kind, then one line of JSON, then the database's bytes.
constexpr std::string_view kFirstLine = "Quorbix Puzzle Editor recovery copy 1\n";

// Large numbers go as text: JSON numbers are doubles, which would round nanoseconds.
QString numberText(std::uint64_t number) {
    return QString::number(number);
}

// A missing field or a non-string value reads as empty text, which fails the conversion and gives
// nullopt.
std::optional<std::uint64_t> numberFrom(const QJsonValue& value) {
    bool ok = false;
    const qulonglong number = value.toString().toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(number) : std::nullopt;
}

// These names are the on-disk form that baseFrom matches. Unknown falls through to the shared
// return.
const char* stateName(FileVersion::State state) {
    switch (state) {
    case FileVersion::State::Missing:
        return "missing";
    case FileVersion::State::Unreadable:
        return "unreadable";
    case FileVersion::State::Present:
        return "present";
    case FileVersion::State::Unknown:
        break;
    }
    return "unknown";
}

QJsonObject baseObject(const FileVersion& base) {
    QJsonObject object{{QStringLiteral("state"), QLatin1String(stateName(base.state))}};
    // Only Present carries a stamp and a hash; every other state is written as its name alone.
    if (base.state == FileVersion::State::Present) {
        object.insert(QStringLiteral("size"), numberText(base.stamp.size));
        object.insert(QStringLiteral("modified"),
                      numberText(static_cast<std::uint64_t>(base.stamp.modifiedNs)));
        object.insert(QStringLiteral("device"), numberText(base.stamp.device));
        object.insert(QStringLiteral("inode"), numberText(base.stamp.inode));
        object.insert(QStringLiteral("sha256"), QString::fromLatin1(base.sha256.toHex()));
    }
    return object;
}

std::optional<FileVersion> baseFrom(const QJsonObject& object) {
    const QString state = object.value(QStringLiteral("state")).toString();
    // The three stamp-less states come back with an empty stamp and hash. A missing or unknown
    // name fails the check below and gives nullopt.
    for (const auto kind :
         {FileVersion::State::Unknown, FileVersion::State::Missing, FileVersion::State::Unreadable}) {
        if (state == QLatin1String(stateName(kind))) {
            return FileVersion{kind, {}, {}};
        }
    }
    if (state != QLatin1String(stateName(FileVersion::State::Present))) {
        return std::nullopt;
    }
    const auto size = numberFrom(object.value(QStringLiteral("size")));
    const auto modified = numberFrom(object.value(QStringLiteral("modified")));
    const auto device = numberFrom(object.value(QStringLiteral("device")));
    const auto inode = numberFrom(object.value(QStringLiteral("inode")));
    const QByteArray sha256 =
        QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    // Every stamp field must parse, and the hash must decode to exactly 32 bytes, the size of a
    // SHA-256.
    if (!size || !modified || !device || !inode || sha256.size() != 32) {
        return std::nullopt;
    }
    return FileVersion{FileVersion::State::Present,
                       FileStamp{*size, static_cast<std::int64_t>(*modified), *device, *inode}, sha256};
}

} // namespace

std::vector<std::uint8_t> encodeRecoveryCopy(const RecoveryCopy& copy) {
    const QJsonObject header{
        {QStringLiteral("database"), QString::fromStdString(copy.databasePath)},
        {QStringLiteral("written"), copy.written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("base"), baseObject(copy.base)},
        {QStringLiteral("length"), numberText(copy.bytes.size())},
        {QStringLiteral("sha256"), QString::fromLatin1(sha256Of(copy.bytes).toHex())},
    };
    // The closing '\n' marks where the database starts. Compact JSON escapes newlines inside
    // strings, so the header line holds none of its own.
    const QByteArray description = QByteArray(kFirstLine.data(), static_cast<qsizetype>(kFirstLine.size())) +
                                   QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
    // A 200-byte JSON line and a 1000-byte database give 38 + 200 + 1 + 1000 = 1239 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(description.size()) + copy.bytes.size());
    std::copy(description.begin(), description.end(), bytes.begin());
    std::copy(copy.bytes.begin(), copy.bytes.end(), bytes.begin() + description.size());
    return bytes;
}

std::variant<ReadCopy, QString> decodeRecoveryCopy(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFirstLine.size() ||
        !std::equal(kFirstLine.begin(), kFirstLine.end(), bytes.begin())) {
        return Words::tr("it is not a recovery copy of this editor");
    }
    bytes = bytes.subspan(kFirstLine.size());
    // The first newline after the first line ends the JSON, since that line holds no raw newline.
    const auto lineEnd = std::find(bytes.begin(), bytes.end(), std::uint8_t('\n'));
    if (lineEnd == bytes.end()) {
        return Words::tr("it is cut short before its database");
    }
    const auto headerSize = static_cast<std::size_t>(lineEnd - bytes.begin());
    // The parse error is checked together with the fields below, so every header fault gives the
    // same message.
    QJsonParseError error{};
    const QJsonDocument header = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(headerSize)), &error);
    const QJsonObject fields = header.object();
    const auto length = numberFrom(fields.value(QStringLiteral("length")));
    const auto base = baseFrom(fields.value(QStringLiteral("base")).toObject());
    const QString path = fields.value(QStringLiteral("database")).toString();
    QDateTime written =
        QDateTime::fromString(fields.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    if (error.error != QJsonParseError::NoError || !header.isObject() || !length || !base || path.isEmpty() ||
        !written.isValid()) {
        return Words::tr("its description is damaged");
    }
    // Skips the newline; everything after it is the database.
    const auto content = bytes.subspan(headerSize + 1);
    // A file cut off after 700 of its 1000 database bytes reports 700 and 1000.
    if (content.size() != *length) {
        return Words::tr("it holds %1 bytes of its database of %2").arg(content.size()).arg(*length);
    }
    // Compares lowercase hex text, as toHex gives it and as the encoder wrote it.
    if (sha256Of(content).toHex() != fields.value(QStringLiteral("sha256")).toString().toLatin1()) {
        return Words::tr("its database's bytes are not the ones it was written with");
    }
    // A copy whose bytes pass the hash is still decoded, so a database the codec rejects is
    // refused here rather than read in half later.
    auto decoded = decodeDatabase(content);
    if (const auto* rejection = std::get_if<Rejection>(&decoded)) {
        return Words::tr("its database is turned away: %1").arg(QString::fromStdString(rejection->detail));
    }
    // The content is copied out of the span, so the ReadCopy owns its bytes after the caller's
    // buffer is gone.
    return ReadCopy{RecoveryCopy{path.toStdString(), written, *base, {content.begin(), content.end()}},
                    std::get<DecodedDatabase>(std::move(decoded))};
}

} // namespace quorbix
