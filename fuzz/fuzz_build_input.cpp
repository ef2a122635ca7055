// Any bytes as build's input, the first byte choosing JSON, CSV or text: an accepted input gives 1 to
// 255 puzzles and a file written by the format's byte rules that decodes to those puzzles and that
// title; a rejected input writes nothing.
#include "ByteRules.h"
#include "cli/Commands.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"
#include "interchange/PuzzleInput.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace quorbix;
using fuzzing::require;

namespace {

std::string g_output;

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(g_output).parent_path(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // fuzz/run.sh gives a folder of its own, which it removes however the run ends. Run alone, the
    // target makes one, in memory where the system has it, as each accepted input is written and
    // synced; it is removed at the end and before a broken property aborts.
    if (const char* given = std::getenv("QUORBIX_FUZZ_FOLDER"); given != nullptr && *given != '\0') {
        g_output = std::string(given) + "/built.pdb";
        return 0;
    }
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string folder = (base / "quorbix-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    g_output = folder + "/built.pdb";
    std::atexit(removeFolder);
    fuzzing::g_beforeAbort = removeFolder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto format = static_cast<interchange::TextFormat>(data[0] % 3);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const interchange::PuzzleList list = interchange::readPuzzles(text, format);

    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runBuild({g_output, "-", format, std::nullopt, false}, in, out, err);
    std::error_code ignored;
    const bool written = std::filesystem::exists(g_output, ignored);
    if (!list.errors.empty()) {
        require(status != 0 && !written, "an input with errors writes nothing");
        return 0;
    }
    require(status == 0 && written, "an input without errors is written");
    require(!list.puzzles.empty() && list.puzzles.size() <= 255, "1 to 255 puzzles");
    const auto bytes = readFileBytes(g_output);
    std::filesystem::remove(g_output, ignored);
    const auto* file = std::get_if<std::vector<std::uint8_t>>(&bytes);
    require(file != nullptr, "the file written can be read");
    fuzzing::requireWrittenByTheRules(*file, list.header, list.puzzles);
    const auto decoded = decodeDatabase(*file);
    const auto* database = std::get_if<DecodedDatabase>(&decoded);
    require(database != nullptr, "the file written is accepted");
    require(database->puzzles == list.puzzles, "the file gives back the puzzles read");
    // The writer drops the title's outer spaces, as every user of a title does.
    require(trimSpaces(database->header.name.view()) == fuzzing::withoutOuterSpaces(list.header.name.view()),
            "the file gives back the title, without its outer spaces");
    return 0;
}
