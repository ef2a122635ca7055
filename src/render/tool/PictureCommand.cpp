/*
 * Carries out the picture command. It picks PNG or SVG by the output's name and refuses any other
 * name before it reads anything. Then it checks that the output may be written, opens the database
 * and checks the puzzle's number against the database's count. Last, it draws that one puzzle and
 * hands the bytes to publishDrawing.
 */
#include "cli/CommandIo.h"
#include "cli/OutputFile.h"
#include "interchange/PuzzleTexts.h"
#include "render/BoardPicture.h"
#include "render/tool/RenderTool.h"

#include <QBuffer>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>

namespace quorbix::render {
namespace {

enum class PictureFormat { Png, Svg };

// By the output's extension; standard output takes PNG.
std::optional<PictureFormat> formatOf(const std::string& output) {
    // Standard output has no extension to go by.
    if (cli::namesStandardOutput(output)) {
        return PictureFormat::Png;
    }
    // Compared in lower case, so "Board.PNG" counts as PNG; a name without an extension gives ""
    // and is refused.
    std::string extension = std::filesystem::path(output).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return PictureFormat::Png;
    }
    if (extension == ".svg") {
        return PictureFormat::Svg;
    }
    return std::nullopt;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An image that cannot be encoded gives empty bytes.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

} // namespace

int runPicture(const cli::PictureOptions& options, std::ostream& out, std::ostream& err) {
    namespace ExitCode = cli::ExitCode;
    const auto format = formatOf(options.output);
    if (!format) {
        cli::printError(err, interchange::inQuotes(options.output) +
                                 " names neither a .png nor an .svg file; picture writes those.");
        return ExitCode::Rejected;
    }
    if (!cli::mayWriteOutput("picture", cli::kDrawnInput, options.file, options.output, options.force, err)) {
        return ExitCode::Failed;
    }
    const auto opened = cli::openDatabase(options.file);
    if (const auto* failure = std::get_if<std::string>(&opened)) {
        cli::printError(err, *failure);
        return ExitCode::Rejected;
    }
    const auto& database = std::get<PuzzleDatabase>(opened);
    // A number above the count is refused with the count named: with 5 puzzles, asking for puzzle
    // 6 says "has 5 puzzles; there is no puzzle 6."
    if (options.puzzle > database.puzzleCount()) {
        cli::printError(err, interchange::inQuotes(options.file) + " has " +
                                 interchange::plural(database.puzzleCount(), "puzzle", "puzzles") +
                                 "; there is no puzzle " + std::to_string(options.puzzle) + ".");
        return ExitCode::Rejected;
    }
    const PuzzleView view = viewOfPuzzle(database, options.puzzle);
    // A width of 0 gives the board's size on a 96-dpi screen.
    const QByteArray bytes = *format == PictureFormat::Png ? pngBytes(boardImage(view, options.width))
                                                           : boardSvg(view, options.width);
    return cli::publishDrawing("the picture", {bytes.constData(), static_cast<std::size_t>(bytes.size())},
                               options.output, options.force, out, err);
}

} // namespace quorbix::render
