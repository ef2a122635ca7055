/*
 * Builds a database's proof sheet and paints it, page by page, on a paged device or into a PDF
 * held in memory. proofSheet gathers each puzzle's view and its problems as text. paintProofSheet
 * scales the painter so that one unit is a point, then paintPage draws each page's head and its
 * bands; paintPuzzle draws each band, with the board on the left and, beside it, a red mark with
 * the problems. proofPageCount sets both the number of pages painted and the total that each head
 * shows, so the two always agree.
 */
#include "render/ProofSheet.h"

#include "board/PuzzleProblems.h"
#include "render/PictureText.h"
#include "spelling/DatabaseSpelling.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace quorbix::render {
namespace {

// The page in points (1/72 inch) within its margins: a head, then six bands of equal height, each
// with the puzzle's number and category over its board, and the margin beside the board, where its
// problems stand in red and the proofreader has room for notes.
constexpr qreal kHeadHeight = 30;
// The head's rule lies 22 points down within the 30-point head, and the head's text ends 4 points
// above it.
constexpr qreal kRuleTop = 22;
constexpr qreal kTitleEm = 13;
constexpr qreal kPageEm = 9;
constexpr qreal kHeadingEm = 11;
constexpr qreal kHeadingHeight = 18;
constexpr qreal kNoteEm = 9;
constexpr qreal kBandPadding = 6;
constexpr qreal kMarginGap = 18;
constexpr qreal kMarginStart = 0.6; // the margin's left edge, as a part of the page's width
constexpr qreal kMarkWidth = 2.5;
// Half an inch on each side of a PDF page.
constexpr qreal kPdfMargin = 36;
constexpr qreal kHairline = 0.5;

const QColor kProblemInk(0xc0, 0x10, 0x10);
const QColor kRuleInk(0x80, 0x80, 0x80);
const QColor kSeparatorInk(0xd0, 0xd0, 0xd0);

// The page number is placed first so that its width is known when the title is elided. The title
// gets the line's width less that width and an 18-point gap, so a long title ends in an ellipsis
// before it reaches the number.
void paintHead(QPainter& painter, qreal width, const QString& title, int page, int pages,
               const PictureFonts& fonts) {
    const QFont pageFont = pictureFont(fonts, kPageEm, painter.device(), FontStyle::Regular);
    const QString pageText = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
    const qreal pageWidth = QFontMetricsF(pageFont, painter.device()).horizontalAdvance(pageText);
    // 18 points high: both texts sit on its bottom, 4 points above the rule at 22.
    const QRectF line(0, 0, width, kRuleTop - 4);
    painter.setPen(Qt::black);
    painter.setFont(pageFont);
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, pageText);

    const QFont titleFont = pictureFont(fonts, kTitleEm, painter.device(), FontStyle::Bold);
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    painter.setFont(titleFont);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     titleMetrics.elidedText(title, Qt::ElideRight, width - pageWidth - kMarginGap));

    painter.setPen(QPen(kRuleInk, kHairline));
    painter.drawLine(QPointF(0, kRuleTop), QPointF(width, kRuleTop));
}

void paintPuzzle(QPainter& painter, const QRectF& band, const ProofPuzzle& puzzle,
                 const PictureFonts& fonts) {
    const QFont numberFont = pictureFont(fonts, kHeadingEm, painter.device(), FontStyle::Bold);
    // The category starts after the width of "Puzzle 000" and two spaces, whatever the number's
    // own digits, so categories line up from band to band.
    const qreal numberWidth =
        QFontMetricsF(numberFont, painter.device()).horizontalAdvance(QStringLiteral("Puzzle 000  "));
    const QRectF heading(band.left(), band.top() + kBandPadding, band.width(), kHeadingHeight);
    painter.setPen(Qt::black);
    painter.setFont(numberFont);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QStringLiteral("Puzzle %1").arg(puzzle.view.number));

    const QRectF cellsFrame = boardRowsFrame();
    const qreal aspect = cellsFrame.width() / cellsFrame.height();
    const qreal boardTop = heading.bottom();
    const qreal marginLeft = band.left() + band.width() * kMarginStart;
    // The board takes whichever runs out first: the height below the heading less the bottom
    // padding, turned into a width by the rows' aspect, or the width from the band's left edge to
    // the margin less the gap. On A4 less 36-point margins the area is about 523 by 770 points, a
    // band is (770 - 30) / 6 ≈ 123 points high, and the margin starts at 0.6 × 523 ≈ 314.
    const qreal boardWidth =
        std::min((band.bottom() - kBandPadding - boardTop) * aspect, marginLeft - kMarginGap - band.left());
    const QRectF board(band.left(), boardTop, boardWidth, boardWidth / aspect);

    const QFont categoryFont = pictureFont(fonts, kHeadingEm, painter.device(), FontStyle::BoldItalic);
    painter.setFont(categoryFont);
    // Elided to the board's width, so the category never runs into the margin's notes.
    const QRectF category(band.left() + numberWidth, heading.top(), boardWidth - numberWidth,
                          heading.height());
    painter.drawText(
        category, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        QFontMetricsF(categoryFont, painter.device())
            .elidedText(shownText(puzzle.view.board.category), Qt::ElideRight, category.width()));
    paintBoardCells(painter, board, puzzle.view.board, fonts);

    // Without problems the margin stays blank, left for the proofreader's notes.
    if (puzzle.problems.isEmpty()) {
        return;
    }
    const QRectF mark(marginLeft, band.top() + kBandPadding, kMarkWidth, band.height() - 2 * kBandPadding);
    painter.fillRect(mark, kProblemInk);
    painter.setPen(kProblemInk);
    painter.setFont(pictureFont(fonts, kNoteEm, painter.device(), FontStyle::Bold));
    // The notes start two mark widths to the right of the mark and wrap at the band's right edge.
    painter.drawText(QRectF(mark.right() + 2 * kMarkWidth, mark.top(),
                            band.right() - mark.right() - 2 * kMarkWidth, mark.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, puzzle.problems);
}

// `page` counts from 0 here, and the head shows page + 1. The bands share the height under the
// head equally, whatever the number of puzzles on the page, so a short last page keeps bands of
// the same size.
void paintPage(QPainter& painter, const QSizeF& area, const ProofSheet& sheet, int page, int pages,
               const PictureFonts& fonts) {
    paintHead(painter, area.width(), sheet.title, page + 1, pages, fonts);
    const qreal bandHeight = (area.height() - kHeadHeight) / kPuzzlesPerPage;
    const std::size_t first = static_cast<std::size_t>(page) * kPuzzlesPerPage;
    const std::size_t last = std::min(sheet.puzzles.size(), first + kPuzzlesPerPage);
    for (std::size_t i = first; i < last; ++i) {
        const qreal top = kHeadHeight + bandHeight * static_cast<qreal>(i - first);
        // No separator above the first band: the head's rule is there.
        if (i > first) {
            painter.setPen(QPen(kSeparatorInk, kHairline));
            painter.drawLine(QPointF(0, top), QPointF(area.width(), top));
        }
        paintPuzzle(painter, QRectF(0, top, area.width(), bandHeight), sheet.puzzles[i], fonts);
    }
}

} // namespace

// Puzzles are numbered from 1, but found.puzzles counts from 0, so puzzle n's problems are at n -
// 1. Without a `misspelled` function each puzzle gets no words, and only the problems that
// findProblems finds are listed.
ProofSheet proofSheet(const PuzzleDatabase& database, const MisspelledWords& misspelled) {
    ProofSheet sheet;
    sheet.title = shownText(trimSpaces(database.Header.name.view()));
    const FoundProblems found = findProblems(database);
    for (std::int16_t number = 1; number <= database.puzzleCount(); ++number) {
        const auto words = misspelled ? misspelled(database.Puzzles(number)) : std::vector<std::string>{};
        const std::string problems =
            spelling::problemWordsWithSpelling(found.puzzles[static_cast<std::size_t>(number - 1)], words);
        sheet.puzzles.push_back({viewOfPuzzle(database, number), shownText(problems)});
    }
    return sheet;
}

int proofPageCount(const ProofSheet& sheet) {
    const auto puzzles = static_cast<int>(sheet.puzzles.size());
    // Rounded up: 13 puzzles give (13 + 5) / 6 = 3 pages. An empty database gives 0, raised to 1
    // so that a page with its head still prints.
    return std::max(1, (puzzles + kPuzzlesPerPage - 1) / kPuzzlesPerPage);
}

bool paintProofSheet(QPagedPaintDevice& device, const ProofSheet& sheet, const PictureFonts& fonts) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The painter starts at the top left of the page's margins, in the device's own units.
    const QSizeF area = device.pageLayout().paintRect(QPageLayout::Point).size();
    const int pages = proofPageCount(sheet);
    for (int page = 0; page < pages; ++page) {
        // The painter is ended before the failure is returned, so the device is not left with a
        // painter still active on it.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        // Points to device units: on a 300-dpi device, 300 / 72 ≈ 4.17. Within save and restore,
        // so each page starts from the unscaled painter.
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        paintPage(painter, area, sheet, page, pages, fonts);
        painter.restore();
    }
    return painter.end();
}

QByteArray proofSheetPdf(const ProofSheet& sheet, const QPageSize& pageSize, const PictureFonts& fonts) {
    QByteArray bytes;
    // The buffer is declared before the writer, so it outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(sheet.title);
    pdf.setCreator(QStringLiteral("Quorbix Puzzle Editor"));
    pdf.setPageSize(pageSize);
    pdf.setPageMargins(QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin), QPageLayout::Point);
    if (!paintProofSheet(pdf, sheet, fonts)) {
        return {};
    }
    return bytes;
}

QPageSize localePageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

} // namespace quorbix::render
