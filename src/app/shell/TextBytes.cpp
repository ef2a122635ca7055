/*
 * Converts between the database's Windows-1252 bytes and QString, going through UTF-8 as the
 * cp1252 helpers expect.
 */
#include "app/shell/TextBytes.h"

#include "text/Windows1252.h"

namespace quorbix {

QString textFromBytes(std::string_view bytes) {
    return QString::fromStdString(cp1252::bytesToUtf8(bytes));
}

std::string bytesFromText(const QString& text) {
    return cp1252::utf8ToBytes(text.toStdString());
}

} // namespace quorbix
