// Any bytes: the decoder either rejects them or accepts a database whose encoding reads back to
// the same encoding (the writer trims titles and categories, so memory itself may differ).
#include "database/PdbCodec.h"

#include <cstdlib>

using namespace quorbix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = DecodeDatabase({data, size});
    const auto* decoded = std::get_if<DecodedDatabase>(&result);
    if (decoded == nullptr) {
        return 0;
    }
    PuzzleStore store;
    for (std::size_t i = 0; i < decoded->puzzles.size(); ++i) {
        store(static_cast<std::int16_t>(i + 1)) = decoded->puzzles[i];
    }
    const auto encoded = EncodeDatabase(decoded->header, store);
    const auto again = DecodeDatabase(encoded);
    const auto* reread = std::get_if<DecodedDatabase>(&again);
    if (reread == nullptr || reread->puzzles.size() != decoded->puzzles.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < reread->puzzles.size(); ++i) {
        store(static_cast<std::int16_t>(i + 1)) = reread->puzzles[i];
    }
    if (EncodeDatabase(reread->header, store) != encoded) {
        std::abort();
    }
    return 0;
}
