/*
 * Converts between Windows-1252 bytes and Unicode: the 32-entry table covers 0x80..0x9F, and every
 * other byte maps to itself. It also changes case within the code page. All UTF-8 decoding goes
 * through nextCodePoint. The lenient utf8ToBytes, the failing utf8ToBytesExactly and
 * utf8ToCodePoints share it and differ only in how they treat a malformed sequence or a character
 * with no byte. Case mapping rests on isLowerLetter and isUpperLetter, which bound the bytes that
 * have a partner.
 */
#include "text/Windows1252.h"

#include <array>

namespace quorbix::cp1252 {
namespace {

// 0x80..0x9F; the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes. Every value toUnicode can return, each table entry included, is
// below 0x10000, so the four-byte form is never needed here.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns nullopt for a malformed one and advances i past it.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        // A missing or wrong continuation byte returns without consuming that byte, so the caller
        // decodes it afresh; in "\xC3(" the "(" is then read as a character of its own.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values beyond
    // 0x10FFFF, which the leads F5 to F7 can produce, and UTF-16 surrogates.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return cp;
}

bool isLowerLetter(unsigned char b) {
    // Lower letters are 0xE0..0xFE except 0xF7, plus four bytes of the high range. 0xDF is in
    // neither set, so it has no case partner.
    return (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7) || b == 0x9A || b == 0x9C ||
           b == 0x9E || b == 0xFF;
}

bool isUpperLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A || b == 0x8C ||
           b == 0x8E || b == 0x9F;
}

} // namespace

char32_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> fromUnicode(char32_t codePoint) {
    // ASCII and 0xA0..0xFF share their values with Unicode. Anything else needs a linear search of
    // the 32 table entries, and a code point that is not in the table has no byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string bytesToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        appendUtf8(out, toUnicode(static_cast<unsigned char>(b)));
    }
    return out;
}

std::string utf8ToBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = nextCodePoint(utf8, i);
        // Each nextCodePoint call gives one output byte, so a malformed sequence spanning one or
        // more bytes becomes a single "?".
        const auto byte = cp ? fromUnicode(*cp) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::variant<std::string, UnmappedCharacter> utf8ToBytesExactly(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 1;
    // position counts calls to nextCodePoint, one per character, so an unmapped second character
    // is reported at position 2. A malformed sequence reports an empty utf8 because it is no
    // character.
    for (std::size_t i = 0; i < utf8.size(); ++position) {
        const std::size_t start = i;
        const auto cp = nextCodePoint(utf8, i);
        const auto byte = cp ? fromUnicode(*cp) : std::nullopt;
        if (!byte) {
            return UnmappedCharacter{position,
                                     cp ? std::string(utf8.substr(start, i - start)) : std::string()};
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

bool isControl(char byte) {
    const char32_t character = toUnicode(static_cast<unsigned char>(byte));
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

std::string escapeControls(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto code = static_cast<unsigned char>(utf8[i]);
        // In UTF-8 a C1 control is C2 followed by 80..9F, and that second byte equals the code
        // point. U+0085 is therefore written as \x85, and both bytes are consumed.
        const bool c1 = code == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) {
            code = static_cast<unsigned char>(utf8[++i]);
        } else if (code >= 0x20 && code != 0x7F) {
            out += utf8[i];
            continue;
        }
        out += "\\x";
        out += kHex[code >> 4];
        out += kHex[code & 0xF];
    }
    return out;
}

std::u32string utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        out += nextCodePoint(utf8, i).value_or(U'\uFFFD');
    }
    return out;
}

char toUpper(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (!isLowerLetter(b)) {
        return byte;
    }
    switch (b) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        // Apart from the four special bytes, case partners lie 0x20 apart, so 'a' (0x61) becomes
        // 'A' (0x41).
        return static_cast<char>(b - 0x20);
    }
}

char toLower(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (!isUpperLetter(b)) {
        return byte;
    }
    switch (b) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return static_cast<char>(b + 0x20);
    }
}

std::string toUpper(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) {
        c = toUpper(c);
    }
    return out;
}

std::string toLower(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) {
        c = toLower(c);
    }
    return out;
}

} // namespace quorbix::cp1252
