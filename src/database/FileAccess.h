#pragma once
// The file system as the database room uses it: whole-file reads and atomic replacement.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

// True when the file opens for reading; false for a folder, a missing file or any other error.
bool FileExists(const std::string& path);

inline constexpr std::uint64_t kLargestReadableFile = 64ull << 20;

// The file's bytes, or the system's reason why they cannot be read.
std::variant<std::vector<std::uint8_t>, std::string> ReadFileBytes(const std::string& path);

// Writes a temporary file beside the target, syncs it and renames it over the target, so that the
// target holds either its old bytes or all of the new ones. A symbolic link is followed and its
// target replaced; the permissions of a replaced file are kept. Returns the reason on failure, with
// the temporary file removed and the target untouched.
std::optional<std::string> ReplaceFileAtomically(const std::string& path,
                                                 std::span<const std::uint8_t> bytes);

} // namespace quorbix
