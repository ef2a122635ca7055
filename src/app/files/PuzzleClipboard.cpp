/*
 * Moves whole puzzles between the open database and the system clipboard. mimeDataOf packs the
 * chosen records into a temporary database and writes it twice: as JSON behind a one-line header
 * under the editor's own MIME type, and as text lines. puzzlesOf reads the editor's type first,
 * checking the header's name and version, and otherwise reads plain text through the pasted-puzzle
 * reader. copy, cut and paste wrap these with the app's document, notes and message boxes, and
 * paste checks the room left before inserting anything.
 */
#include "app/files/PuzzleClipboard.h"

#include "app/files/PuzzleTransfer.h"
#include "app/shell/EditorApp.h"
#include "database/DatabaseRules.h"
#include "interchange/PastedPuzzles.h"
#include "interchange/PuzzleOutput.h"
#include "interchange/PuzzleTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorbix {
namespace {

// The form of the editor's own type: a first line naming it and its version, then the puzzles as
// JSON, which holds every puzzle as stored.
constexpr int kFormVersion = 1;
// The first word of the header line; with kFormVersion 1 the data starts "quorbix-puzzles 1" and a
// newline, then the JSON, and puzzlesOf refuses any other first word.
const QByteArray kFormName = QByteArrayLiteral("quorbix-puzzles");

} // namespace

const QString PuzzleClipboard::kMimeType = QStringLiteral("application/x-quorbix-puzzles");

std::unique_ptr<QMimeData> PuzzleClipboard::mimeDataOf(const DatabaseHeader& header,
                                                       const std::vector<PuzzleRecord>& puzzles) {
    PuzzleDatabase copied;
    copied.Header = header;
    // numRecords starts at 1 with no puzzle copied yet, and each puzzle raises it before being
    // stored at the index puzzleCount() then gives, so the count and the records written stay in
    // step.
    copied.Header.numRecords = 1;
    for (const PuzzleRecord& puzzle : puzzles) {
        ++copied.Header.numRecords;
        copied.Puzzles(copied.puzzleCount()) = puzzle;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(kMimeType, kFormName + ' ' + QByteArray::number(kFormVersion) + '\n' +
                                 QByteArray::fromStdString(interchange::writeJson(copied)));
    // The text copy is what other programs take; a paste in this editor prefers the own type when
    // both are there.
    data->setText(QString::fromStdString(interchange::textLines(copied)));
    return data;
}

std::variant<std::vector<PuzzleRecord>, QString> PuzzleClipboard::puzzlesOf(const QMimeData& data) {
    std::string text;
    if (data.hasFormat(kMimeType)) {
        const QByteArray own = data.data(kMimeType);
        // No newline gives -1 here, which the check below refuses before the body is cut out.
        const qsizetype lineEnd = own.indexOf('\n');
        const QList<QByteArray> form = own.left(lineEnd).split(' ');
        bool known = false;
        // For "quorbix-puzzles 2" the split gives two words, toInt gives 2 and known turns true,
        // so it is refused below as newer; a wrong word count, another name or a non-number leaves
        // known false.
        const int version = form.size() == 2 && form[0] == kFormName ? form[1].toInt(&known) : 0;
        if (lineEnd < 0 || !known || version < 1) {
            return tr("The clipboard holds puzzles in a form this editor does not know.");
        }
        if (version > kFormVersion) {
            return tr(
                "The clipboard holds puzzles copied from a newer version of the puzzle editor, which this "
                "one cannot read.");
        }
        // Everything after the first newline is the JSON body.
        text = own.mid(lineEnd + 1).toStdString();
    } else if (data.hasText()) {
        text = data.text().toStdString();
    } else {
        return tr("The clipboard holds no puzzles.");
    }
    // hasFormat is asked again to pick the reader: JSON for the own type, the paste reader for
    // text in any form import knows.
    const interchange::PuzzleList list =
        data.hasFormat(kMimeType) ? interchange::readJson(text) : interchange::readPastedPuzzles(text);
    // Any error refuses the whole paste; no good puzzles are taken from a list that has errors.
    if (!list.errors.empty()) {
        return PuzzleTransfer::errorsText(tr("The clipboard's puzzles have %1.")
                                              .arg(QString::fromStdString(interchange::plural(
                                                  static_cast<int>(list.errors.size()), "error", "errors"))),
                                          list.errors);
    }
    return list.puzzles;
}

// Reads each stored record by its number, then replaces the clipboard's contents; the clipboard
// takes ownership of the released QMimeData.
void PuzzleClipboard::copy(const std::vector<std::int16_t>& numbers) {
    const PuzzleDocument& document = m_app.document();
    std::vector<PuzzleRecord> puzzles;
    for (const std::int16_t number : numbers) {
        puzzles.push_back(document.storedPuzzle(number));
    }
    QGuiApplication::clipboard()->setMimeData(mimeDataOf(document.database().Header, puzzles).release());
    m_app.notes().tell(numbers.size() == 1 ? tr("1 puzzle copied.")
                                           : tr("%1 puzzles copied.").arg(numbers.size()));
}

void PuzzleClipboard::cut(const QString& stepName, const std::vector<std::int16_t>& numbers) {
    // Cutting as many puzzles as the database holds would leave it empty, so that is refused
    // before anything is copied and the clipboard stays as it was.
    if (numbers.size() >= static_cast<std::size_t>(m_app.document().puzzleCount())) {
        m_app.dialogs().MsgBox(
            tr("A puzzle database keeps at least one puzzle, so not all of its puzzles can be "
               "cut.  Copy them instead."),
            MsgBoxStyle::Information, tr("Cut Puzzles"));
        return;
    }
    // The copy comes first, so the clipboard holds the puzzles before they are removed.
    copy(numbers);
    m_app.document().removePuzzles(stepName, numbers);
}

std::int16_t PuzzleClipboard::paste(const QString& stepName, std::int16_t after) {
    UserDialogs& dialogs = m_app.dialogs();
    const QString title = tr("Paste Puzzles");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data at all counts as holding no puzzles.
    const auto taken =
        data != nullptr
            ? puzzlesOf(*data)
            : std::variant<std::vector<PuzzleRecord>, QString>(tr("The clipboard holds no puzzles."));
    if (const auto* refused = std::get_if<QString>(&taken)) {
        dialogs.MsgBox(*refused + tr("\r\n\r\nNothing was pasted."), MsgBoxStyle::Exclamation, title);
        return 0;
    }
    const auto& puzzles = std::get<std::vector<PuzzleRecord>>(taken);
    PuzzleDocument& document = m_app.document();
    // roomForPuzzles is how many more records fit; the message gives kMaxPuzzlesByAdd as the
    // total.
    const std::int16_t room = roomForPuzzles(document.database());
    if (puzzles.size() > static_cast<std::size_t>(room)) {
        dialogs.MsgBox(
            tr("The clipboard holds %1, but this database has room for only %2 more (%3 in all).\r\n\r\n"
               "Nothing was pasted.")
                .arg(QString::fromStdString(
                    interchange::plural(static_cast<int>(puzzles.size()), "puzzle", "puzzles")))
                .arg(room)
                .arg(kMaxPuzzlesByAdd),
            MsgBoxStyle::Information, title);
        return 0;
    }
    const auto count = static_cast<std::int16_t>(puzzles.size());
    // Inserting at after + 1 puts the puzzles right behind puzzle `after`: after 5 places them
    // from 6 on. The count is returned only when insertPuzzles reports success, otherwise 0.
    return document.insertPuzzles(stepName, static_cast<std::int16_t>(after + 1), puzzles) ? count : 0;
}

} // namespace quorbix
