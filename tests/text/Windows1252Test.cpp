#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

using namespace quorbix;

namespace {

// The system's own conversion of one byte to UTF-8, or nothing where it defines no character.
std::optional<std::string> systemUtf8(iconv_t converter, char byte) {
    char in[1] = {byte};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    return std::string(out, outPointer);
}

// The system's converter from Windows-1252 to `to`, under either of the code page's names.
iconv_t CodePageConverter(const char* to) {
    iconv_t converter = iconv_open(to, "WINDOWS-1252");
    return converter != reinterpret_cast<iconv_t>(-1) ? converter : iconv_open(to, "CP1252");
}

} // namespace

// Case in the code page agrees with Unicode's for each of the 256 bytes: the system's code page gives
// the byte's character, the C.UTF-8 locale that character's other case, and the byte of that case,
// where the code page has one, is the answer; every other byte stays as it is.
TEST(Windows1252, CaseOfEveryByteAgreesWithTheSystem) {
    iconv_t converter = CodePageConverter("UTF-32LE");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "the system's iconv knows no Windows-1252";
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(unicode, static_cast<locale_t>(nullptr)) << "the C.UTF-8 locale is missing";
    std::map<char32_t, char> byteOf;
    std::array<std::optional<char32_t>, 256> characterOf;
    for (int b = 0; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        std::uint8_t out[4] = {};
        char* inPointer = in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1)) {
            characterOf[b] = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
            byteOf[*characterOf[b]] = static_cast<char>(b);
        }
    }
    iconv_close(converter);
    const auto expected = [&](int b, wint_t (*change)(wint_t, locale_t)) {
        if (!characterOf[b]) {
            return static_cast<char>(b);
        }
        const auto other = byteOf.find(static_cast<char32_t>(change(*characterOf[b], unicode)));
        return other != byteOf.end() ? other->second : static_cast<char>(b);
    };
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        EXPECT_EQ(cp1252::toUpper(byte), expected(b, towupper_l)) << "upper case of byte 0x" << std::hex << b;
        EXPECT_EQ(cp1252::toLower(byte), expected(b, towlower_l)) << "lower case of byte 0x" << std::hex << b;
    }
    freelocale(unicode);
}

// The high controls are the one part of the table written by hand; the system's code page holds them.
TEST(Windows1252, HighControlsAgreeWithTheSystemsCodePage) {
    iconv_t converter = CodePageConverter("UTF-8");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "the system's iconv knows no Windows-1252";
    std::string undefined;
    for (int b = 0x80; b <= 0x9F; ++b) {
        const char byte = static_cast<char>(b);
        const auto expected = systemUtf8(converter, byte);
        if (!expected) {
            undefined += byte;
            continue;
        }
        EXPECT_EQ(cp1252::bytesToUtf8(std::string(1, byte)), *expected) << "byte 0x" << std::hex << b;
        EXPECT_EQ(std::get<std::string>(cp1252::utf8ToBytesExactly(*expected)), std::string(1, byte))
            << "byte 0x" << std::hex << b;
    }
    iconv_close(converter);
    // Where the system defines nothing, the byte stands for the control of the same number.
    EXPECT_EQ(undefined, "\x81\x8D\x8F\x90\x9D");
    for (const char byte : undefined) {
        EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(byte)), static_cast<unsigned char>(byte));
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(cp1252::utf8ToBytes(cp1252::bytesToUtf8(all)), all);
}

TEST(Windows1252, MapsTextToBytes) {
    EXPECT_EQ(cp1252::bytesToUtf8("\x80 caf\xE9"), "\u20AC caf\u00E9");
    EXPECT_EQ(cp1252::utf8ToBytes("\u20AC caf\u00E9"), "\x80 caf\xE9");
    EXPECT_EQ(cp1252::utf8ToBytes("\u4E2D!"), "?!"); // no byte for it
    EXPECT_EQ(cp1252::utf8ToBytes("a\xC3"), "a?");   // cut short
    EXPECT_EQ(cp1252::utf8ToBytes("\xC0\x80"), "?"); // overlong
}

TEST(Windows1252, ExactConversionNamesTheFirstCharacterWithoutAByte) {
    EXPECT_EQ(std::get<std::string>(cp1252::utf8ToBytesExactly("\u20AC caf\u00E9")), "\x80 caf\xE9");
    const struct {
        const char* utf8;
        std::size_t position;
        std::string character;
    } cases[] = {{"ab\u4E2D!", 3, "\u4E2D"}, {"\u00E9\xC3", 2, ""}, {"\xC0\x80", 1, ""}};
    for (const auto& c : cases) {
        const auto result = cp1252::utf8ToBytesExactly(c.utf8);
        ASSERT_TRUE(std::holds_alternative<cp1252::UnmappedCharacter>(result)) << c.utf8;
        EXPECT_EQ(std::get<cp1252::UnmappedCharacter>(result).position, c.position) << c.utf8;
        EXPECT_EQ(std::get<cp1252::UnmappedCharacter>(result).utf8, c.character) << c.utf8;
    }
}

TEST(Windows1252, CaseChangesLettersOnly) {
    EXPECT_EQ(cp1252::toUpper("hello, world! 5 \xE9\x9A\xFF\xDF\xF7"),
              "HELLO, WORLD! 5 \xC9\x8A\x9F\xDF\xF7");
    EXPECT_EQ(cp1252::toLower("HELLO * \xC9\x8A\x9F\xD7"), "hello * \xE9\x9A\xFF\xD7");
}

TEST(Windows1252, ControlsAreKnownAndShownEscaped) {
    for (const char byte : std::string("\x00\x09\x0A\x0D\x1B\x1F\x7F\x81\x8D\x8F\x90\x9D", 12)) {
        EXPECT_TRUE(cp1252::isControl(byte)) << static_cast<int>(static_cast<unsigned char>(byte));
    }
    for (const char byte : std::string(" A~\x80\x8A\x9F\xA0\xFF")) {
        EXPECT_FALSE(cp1252::isControl(byte)) << static_cast<int>(static_cast<unsigned char>(byte));
    }
    const struct {
        const char* utf8;
        const char* shown;
    } cases[] = {
        {"plain caf\u00e9 \u20ac", "plain caf\u00e9 \u20ac"},
        {"\x1b[2Jtitle\x07", "\\x1b[2Jtitle\\x07"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7f c1\u0081\u009d", "del\\x7f c1\\x81\\x9d"},
        {"\u00a0 and \u0100 stay", "\u00a0 and \u0100 stay"},
        {"cut short \xC2", "cut short \xC2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::escapeControls(c.utf8), c.shown);
    }
    // Every C1 control, U+0080 to U+009F, is escaped; U+00A0 is the first character after them.
    for (int c1 = 0x80; c1 <= 0xA0; ++c1) {
        const std::string utf8{static_cast<char>(0xC2), static_cast<char>(c1)};
        const std::string hex = "\\x" + std::string(1, "89a"[(c1 >> 4) - 8]) + "0123456789abcdef"[c1 & 0xF];
        EXPECT_EQ(cp1252::escapeControls(utf8), c1 < 0xA0 ? hex : utf8) << "U+00" << std::hex << c1;
    }
}
