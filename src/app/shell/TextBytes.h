#pragma once
// Where the database's bytes meet the widgets' text: Windows-1252 both ways.

#include <QString>

#include <string>
#include <string_view>

namespace quorbix {

QString textFromBytes(std::string_view bytes);
// A character with no Windows-1252 byte becomes "?".
std::string bytesFromText(const QString& text);

} // namespace quorbix
