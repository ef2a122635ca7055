#pragma once
// Where bytes of a database meet text shown to people: Windows-1252, with its five undefined bytes
// mapped to the control characters of the same number so that every byte survives a round trip.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix::cp1252 {

char32_t toUnicode(unsigned char byte);
std::optional<unsigned char> fromUnicode(char32_t codePoint);

std::string bytesToUtf8(std::string_view bytes);
// A character with no byte, or malformed UTF-8, becomes "?".
std::string utf8ToBytes(std::string_view utf8);

struct UnmappedCharacter {
    std::size_t position; // 1-based, counted in characters
    std::string utf8;     // the character as given; empty when the UTF-8 itself is malformed
};
// For input that must arrive whole: fails on the first character that has no byte.
std::variant<std::string, UnmappedCharacter> utf8ToBytesExactly(std::string_view utf8);

// C0 controls, DEL and the five undefined bytes (which stand for C1 controls): bytes that end a line,
// split a field or steer a terminal, and so have no place in a title or a category.
bool isControl(char byte);
// The text (UTF-8) with each C0 control, DEL and C1 control written as \xHH, so that it shows as it is
// and changes nothing on a terminal; every other character, malformed UTF-8 included, is left alone.
std::string escapeControls(std::string_view utf8);
// The characters of UTF-8 text; each malformed sequence becomes U+FFFD, which has no byte.
std::u32string utf8ToCodePoints(std::string_view utf8);

// Case of letters in this code page; every other byte passes unchanged.
char toUpper(char byte);
char toLower(char byte);
std::string toUpper(std::string_view bytes);
std::string toLower(std::string_view bytes);

} // namespace quorbix::cp1252
