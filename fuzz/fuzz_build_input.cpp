// Any bytes as build's input, the first byte choosing JSON, CSV or text: an accepted input gives 1 to
// 255 puzzles and a file that decodes to those puzzles and that title; a rejected input writes nothing.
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

namespace {

std::string g_output;

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(g_output).parent_path(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where the system has it: each accepted input is written and synced.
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
        if (status == 0 || written) {
            std::abort();
        }
        return 0;
    }
    if (status != 0 || !written || list.puzzles.empty() || list.puzzles.size() > 255) {
        std::abort();
    }
    const auto bytes = readFileBytes(g_output);
    std::filesystem::remove(g_output, ignored);
    const auto* file = std::get_if<std::vector<std::uint8_t>>(&bytes);
    if (file == nullptr) {
        std::abort();
    }
    const auto decoded = decodeDatabase(*file);
    const auto* database = std::get_if<DecodedDatabase>(&decoded);
    if (database == nullptr || database->puzzles != list.puzzles ||
        database->header.name != list.header.name ||
        database->header.numRecords != static_cast<std::int16_t>(list.puzzles.size() + 1)) {
        std::abort();
    }
    return 0;
}
