#pragma once
// Text eight bytes at a time: the tests that phrase keys and the problem finder make on every shown
// character of every puzzle of many files, without a branch per character.

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorbix::bytewords {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Eight bytes as a number whose lowest byte is the first, on any machine.
inline std::uint64_t load(const void* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

// The high bit of each byte that is zero, and no other bit.
inline std::uint64_t zeroBytes(std::uint64_t word) {
    return ~(((word & ~kHighBits) + ~kHighBits) | word | ~kHighBits);
}

// The high bit of each byte that is `c`.
inline std::uint64_t bytesEqual(std::uint64_t word, unsigned char c) {
    return zeroBytes(word ^ (kOnes * c));
}

// The high bit of each byte that is an ASCII letter, of either case.
inline std::uint64_t letterBytes(std::uint64_t word) {
    const std::uint64_t lower = (word | (kOnes * 0x20)) & ~kHighBits; // A-Z as a-z, the high bit aside
    const std::uint64_t fromA = lower + kOnes * (0x80 - 'a');         // high bit where 'a' or above
    const std::uint64_t pastZ = lower + kOnes * (0x80 - 'z' - 1);     // high bit where above 'z'
    return fromA & ~pastZ & ~word & kHighBits;
}

// One bit per byte, bit k for byte k, from the high bits.
inline std::uint64_t highBitsToBits(std::uint64_t highBits) {
    return ((highBits >> 7) * 0x0102040810204080ull) >> 56;
}

} // namespace quorbix::bytewords
