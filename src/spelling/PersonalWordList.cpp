#include "spelling/PersonalWordList.h"

#include "text/Windows1252.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace quorbix::spelling {
namespace {

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The word of a line of the file as Windows-1252 bytes; empty for a blank line or one no board holds.
std::string lineWord(const std::string& line) {
    const auto bytes = cp1252::utf8ToBytesExactly(Trimmed(line));
    const auto* word = std::get_if<std::string>(&bytes);
    return word != nullptr ? *word : std::string();
}

} // namespace

std::filesystem::path editorDataFolder(const Environment& environment) {
    std::filesystem::path base;
    if (const auto dataHome = environment("XDG_DATA_HOME"); dataHome && !dataHome->empty()) {
        base = *dataHome;
    } else {
        const auto home = environment("HOME");
        // Qt takes the root folder for a home that is not set.
        base = std::filesystem::path(home && !home->empty() ? *home : "/") / ".local" / "share";
    }
    return base / kApplicationName;
}

std::filesystem::path personalWordListPath(const Environment& environment) {
    return editorDataFolder(environment) / kPersonalWordListName;
}

std::filesystem::path personalWordListPath() {
    return personalWordListPath([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::vector<std::string> readPersonalWords(const std::filesystem::path& file) {
    std::vector<std::string> words;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (std::string word = lineWord(line); !word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

bool addPersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) {
        error = "The folder " + file.parent_path().string() + " cannot be made: " + failure.message();
        return false;
    }
    // A file that lacks its last line end would run the new word into its last one.
    bool needsLineEnd = false;
    if (std::ifstream existing(file, std::ios::binary | std::ios::ate); existing && existing.tellg() > 0) {
        existing.seekg(-1, std::ios::end);
        needsLineEnd = existing.get() != '\n';
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << (needsLineEnd ? "\n" : "") << cp1252::bytesToUtf8(cp1252::toLower(word)) << '\n';
    out.flush();
    if (!out) {
        error = "The word list " + file.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool removePersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return true;
    }
    const std::string unwanted = cp1252::toUpper(word);
    std::string kept;
    std::string line;
    bool removed = false;
    while (std::getline(in, line)) {
        if (cp1252::toUpper(lineWord(line)) == unwanted) {
            removed = true;
            continue;
        }
        kept += line + (in.eof() ? "" : "\n"); // a last line without its end stays so
    }
    in.close();
    if (!removed) {
        return true;
    }
    // A new file beside the old one, put in its place only once it is whole.
    std::filesystem::path written = file;
    written += ".new";
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << kept;
    out.flush();
    const bool whole = static_cast<bool>(out);
    out.close();
    std::error_code failure;
    if (whole) {
        std::filesystem::rename(written, file, failure);
    }
    if (!whole || failure) {
        error = "The word list " + file.string() +
                " cannot be written: " + (whole ? failure.message() : std::string(std::strerror(errno)));
        std::filesystem::remove(written, failure);
        return false;
    }
    return true;
}

} // namespace quorbix::spelling
