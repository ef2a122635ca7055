/*
 * Carries out the proof command. It checks that the output may be written, loads a dictionary only
 * when spelling was asked for, and stops if loading fails. Then it opens the database, builds the
 * sheet with or without a spelling check, and writes it as a PDF on the chosen paper.
 */
#include "cli/CommandIo.h"
#include "cli/OutputFile.h"
#include "cli/SpellingReport.h"
#include "render/ProofSheet.h"
#include "render/tool/RenderTool.h"
#include "spelling/DatabaseSpelling.h"

#include <ostream>

namespace quorbix::render {

int runProof(const cli::ProofOptions& options, std::ostream& out, std::ostream& err) {
    namespace ExitCode = cli::ExitCode;
    if (!cli::mayWriteOutput("proof", cli::kDrawnInput, options.file, options.output, options.force, err)) {
        return ExitCode::Failed;
    }
    // As with check, a sheet that asked for spelling must not look clean for want of a dictionary.
    auto checker = options.spelling.spelling ? cli::loadSpellChecker(options.spelling)
                                             : std::variant<spelling::SpellChecker, std::string>{};
    if (const auto* reason = std::get_if<std::string>(&checker)) {
        cli::printError(err, *reason);
        return ExitCode::Rejected;
    }
    const auto opened = cli::openDatabase(options.file);
    if (const auto* failure = std::get_if<std::string>(&opened)) {
        cli::printError(err, *failure);
        return ExitCode::Rejected;
    }
    MisspelledWords misspelled;
    if (options.spelling.spelling) {
        // Holds the checker by reference; it is called only inside proofSheet, while `checker` is
        // still alive.
        misspelled = [&checker](const PuzzleRecord& puzzle) {
            return spelling::misspelledWords(puzzle, std::get<spelling::SpellChecker>(checker));
        };
    }
    const ProofSheet sheet = proofSheet(std::get<PuzzleDatabase>(opened), misspelled);
    // Without a paper option, the system locale's paper is used; any value but "letter" gives A4.
    const QPageSize paper = options.paper.empty()       ? localePageSize()
                            : options.paper == "letter" ? QPageSize(QPageSize::Letter)
                                                        : QPageSize(QPageSize::A4);
    const QByteArray pdf = proofSheetPdf(sheet, paper);
    return cli::publishDrawing("the proof sheet", {pdf.constData(), static_cast<std::size_t>(pdf.size())},
                               options.output, options.force, out, err);
}

} // namespace quorbix::render
