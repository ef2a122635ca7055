/*
 * Finds, reads and edits the personal word list, a text file in the editor's data folder with one
 * word in UTF-8 on each line. Loading converts each line to Windows-1252 and drops blank lines and
 * lines no board can hold. Adding appends the word in lower case, with a line end first when the
 * file's last line lacks one. Removing rewrites the file without each line whose word matches,
 * whatever its case. All three read through readRegularFile with the same size limit, so an
 * oversized file is refused alike by each of them.
 */
#include "spelling/PersonalWordList.h"

#include "database/FileAccess.h"
#include "text/Windows1252.h"

#include "QuorbixVersion.h"

#include <cstdlib>
#include <system_error>

namespace quorbix::spelling {
namespace {

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    // Length from the first to the last kept character inclusive: "  ab \r" keeps positions 2 to
    // 3, "ab". Trimming \r lets files with CRLF line ends load alike.
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::string named(const std::filesystem::path& file) {
    return '"' + cp1252::escapeControls(file.string()) + '"';
}

std::string wordListReason(const ReadRefusal& refusal) {
    if (refusal.kind != ReadRefusal::Kind::TooLarge) {
        return refusal.reason;
    }
    // Shifting by 20 turns the byte limit into whole MiB, rounded down.
    return refusal.reason + ", more than the " + std::to_string(kLargestWordList >> 20) +
           " MiB a word list may hold: it is read whole each time spelling starts, and one's own words, "
           "one a line, come nowhere near that";
}

// The word of a line of the file as Windows-1252 bytes; empty for a blank line or one no board holds.
std::string lineWord(std::string_view line) {
    // A line with a character outside Windows-1252 does not convert exactly and counts as no word.
    const auto converted = cp1252::utf8ToBytesExactly(trimmed(line));
    const auto* word = std::get_if<std::string>(&converted);
    return word != nullptr ? *word : std::string();
}

// Calls `visit` with each line of the text, without its line end; the last line ends where the text
// does, with or without one.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    // "a\nb" visits "a" (ended) then "b" (not ended); "a\n" visits "a" alone, since nothing is
    // left after it.
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(text.substr(0, end), end != std::string_view::npos);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::filesystem::path editorDataFolder(const Environment& environment) {
    std::filesystem::path base;
    // A set, non-empty XDG_DATA_HOME wins; otherwise HOME/.local/share, where an empty HOME counts
    // as unset.
    if (const auto dataHome = environment("XDG_DATA_HOME"); dataHome && !dataHome->empty()) {
        base = *dataHome;
    } else {
        const auto home = environment("HOME");
        // Qt takes the root folder for a home that is not set.
        base = std::filesystem::path(home && !home->empty() ? *home : "/") / ".local" / "share";
    }
    return base / kProgramName;
}

std::filesystem::path personalWordListPath(const Environment& environment) {
    return editorDataFolder(environment) / kPersonalWordListName;
}

std::filesystem::path personalWordListPath() {
    // An unset variable becomes nullopt.
    return personalWordListPath([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::variant<std::vector<std::string>, WordListRefused> loadPersonalWords(const std::filesystem::path& file) {
    const auto read = readRegularFile(file.string(), kLargestWordList);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
        // The Missing flag lets callers tell a list that is not there from one that cannot be
        // read.
        return WordListRefused{refusal->kind == ReadRefusal::Kind::Missing,
                               "The word list " + named(file) + " was not read: " + wordListReason(*refusal) +
                                   "."};
    }
    const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
    std::vector<std::string> words;
    forEachLine(textOf(bytes), [&words](std::string_view line, bool) {
        if (std::string word = lineWord(line); !word.empty()) {
            words.push_back(std::move(word));
        }
    });
    return words;
}

bool addPersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error) {
    std::error_code failure;
    // An existing folder is no error for create_directories.
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) {
        error = "The folder " + file.parent_path().string() + " cannot be made: " + failure.message();
        return false;
    }
    const auto cannotWrite = [&](const std::string& reason) {
        error = "The word list " + named(file) + " cannot be written: " + reason;
        return false;
    };
    // A file that lacks its last line end would run the new word into its last one.
    const auto read = readRegularFile(file.string(), kLargestWordList);
    const auto* refusal = std::get_if<ReadRefusal>(&read);
    // A missing file is no refusal here: it needs no leading line end.
    if (refusal != nullptr && refusal->kind != ReadRefusal::Kind::Missing) {
        return cannotWrite(wordListReason(*refusal));
    }
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&read);
    const bool needsLineEnd = bytes != nullptr && !bytes->empty() && bytes->back() != '\n';
    std::string line(needsLineEnd ? "\n" : "");
    // Stored in lower case; removePersonalWord compares in upper case, so case never decides a
    // match.
    line.append(cp1252::bytesToUtf8(cp1252::toLower(word))).push_back('\n');
    if (const auto reason =
            appendToFile(file.string(), {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()})) {
        return cannotWrite(*reason);
    }
    return true;
}

bool removePersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error) {
    const auto cannotWrite = [&](const std::string& reason) {
        error = "The word list " + named(file) + " cannot be written: " + reason;
        return false;
    };
    const auto read = readRegularFile(file.string(), kLargestWordList);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
        // A file that is not there holds no word to take out.
        return refusal->kind == ReadRefusal::Kind::Missing || cannotWrite(wordListReason(*refusal));
    }
    const std::string unwanted = cp1252::toUpper(word);
    std::string kept;
    bool removed = false;
    forEachLine(textOf(std::get<std::vector<std::uint8_t>>(read)), [&](std::string_view line, bool ended) {
        // Every matching line goes, duplicates too.
        if (cp1252::toUpper(lineWord(line)) == unwanted) {
            removed = true;
        } else {
            // Other lines are kept byte for byte, untrimmed, and with a line end only if they had
            // one.
            kept.append(line).append(ended ? "\n" : "");
        }
    });
    // With no match, the file is left untouched.
    if (!removed) {
        return true;
    }
    // A whole new file in the old one's place, so that a failure leaves the list as it was.
    if (const auto failure =
            replaceFile(file.string(), {reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()})) {
        return cannotWrite(failure->reason);
    }
    return true;
}

} // namespace quorbix::spelling
