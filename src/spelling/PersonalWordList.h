#pragma once
// The author's own words, which every check accepts: a plain UTF-8 text file of one word per line in
// the editor's data folder, shared by the editor and quorbix-pdb.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorbix::spelling {

inline constexpr char kPersonalWordListName[] = "words.txt";

// Where Qt puts the editor's data (QStandardPaths::AppDataLocation): $XDG_DATA_HOME, else
// $HOME/.local/share, then the editor's name (kProgramName). `environment` reads a variable, nullopt when unset.
using Environment = std::function<std::optional<std::string>(const char*)>;
std::filesystem::path editorDataFolder(const Environment& environment);
std::filesystem::path personalWordListPath(const Environment& environment);
// The same from the process's own environment.
std::filesystem::path personalWordListPath();

// The most a word list holds. It is read whole each time spelling starts, in the editor before its
// first paint; a list of one's own words, one a line, stays far below this.
inline constexpr std::uint64_t kLargestWordList = 4ull << 20;

struct WordListRefused {
    bool missing = false; // nothing under the name: the editor's own list before its first word
    std::string message;  // a sentence naming the file and why it was not read
};

// The words of the file as Windows-1252 bytes; a line with a character outside the code page is
// skipped, as no board can hold it. Only a regular file of at most kLargestWordList bytes is read,
// and a FIFO or a device is refused without waiting on it.
std::variant<std::vector<std::string>, WordListRefused> loadPersonalWords(const std::filesystem::path& file);
// Appends the word (Windows-1252 bytes) in lower case, creating the folder and file when needed;
// false with the reason in `error` when it cannot be written.
bool addPersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error);
// Takes the word (Windows-1252 bytes) out of the file, in whatever case each line holds it; every
// other line stays as it stands. The file is replaced by a whole new one, so a failure leaves it as it
// was: false with the reason in `error`. A file that is not there holds no word to take out.
bool removePersonalWord(const std::filesystem::path& file, std::string_view word, std::string& error);

} // namespace quorbix::spelling
