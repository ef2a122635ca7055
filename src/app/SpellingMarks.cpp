/*
 * A transparent overlay on the letter board draws a red zigzag under each misspelled word and adds
 * spelling entries to a marked cell's context menu. Each cell's textChanged writes the new text
 * into a private copy of the board, m_shown, and marks the word list stale; the spelling object's
 * changed signal does the same. A zero-interval single-shot timer then runs repaintChangedMarks,
 * which repaints only where marks appeared or vanished. misspelledWords rebuilds the list from
 * m_shown the first time it is asked after a change. A chosen suggestion is applied by laying the
 * phrase out again, as one editing step.
 */
#include "app/SpellingMarks.h"

#include "app/EditorApp.h"
#include "app/SpellingLanguageMenu.h"
#include "app/TextBytes.h"
#include "app/frmMain.h"
#include "board/BoardLayout.h"
#include "text/Windows1252.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <variant>

namespace quorbix {
namespace {

// Title of the message boxes this file shows.
const std::string kTitle = "Spelling";
// At most this many suggestions go on the context menu; the rest are cut off.
constexpr std::size_t kMostSuggestions = 8;
// Pixel sizes of the zigzag: each segment climbs or drops kWaveHeight over kWaveLength / 2, so one
// up-and-down period is kWaveLength wide.
constexpr int kWaveHeight = 3;
constexpr int kWaveLength = 6;

// A menu caption shows an ampersand as such, not as an access key.
QString Caption(const std::string& bytes) {
    return textFromBytes(bytes).replace(u'&', QStringLiteral("&&"));
}

} // namespace

// The overlay's parent is cell 0's parent, and it covers that parent's rect, so cell geometry()
// rectangles in the parent's coordinates can be used for painting without mapping.
SpellingMarks::SpellingMarks(frmMain& window)
    : QWidget(window.txtLetterBoard(0)->parentWidget()), m_window(window),
      m_spelling(new EditorSpelling(SpellingPlaces::ForUser(), this)), m_shown(window.readBoard()) {
    setObjectName(QStringLiteral("spellingMarks"));
    // Clicks and right-clicks pass through to the cells underneath, so they keep their own editing
    // and context menus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parentWidget()->rect());
    // Drawn above the cells, which share the same parent.
    raise();
    for (std::int16_t index = 0; index < kCellCount; ++index) {
        QLineEdit* cell = window.txtLetterBoard(index);
        // The index is captured by value so each cell's handler writes its own slot of m_shown.
        connect(cell, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            m_shown.cells[static_cast<std::size_t>(index)] = bytesFromText(text);
            boardChanged();
        });
    }
    // A dictionary change, such as another language or an added word, can change the marks without
    // any cell changing.
    connect(m_spelling, &EditorSpelling::changed, this, &SpellingMarks::boardChanged);
    m_repaint = new QTimer(this);
    m_repaint->setSingleShot(true);
    // Restarting a zero-interval single-shot timer on every signal of one edit collapses them into
    // a single repaint once control returns to the event loop.
    m_repaint->setInterval(0);
    connect(m_repaint, &QTimer::timeout, this, &SpellingMarks::repaintChangedMarks);
    buildSpellingLanguageMenu(window, *m_spelling);
}

// start() restarts a pending timer, so many changes in a row still repaint once.
void SpellingMarks::boardChanged() {
    m_stale = true;
    m_repaint->start();
}

// Each word adds the rectangle spanning its first and last cells; for example, a word in cells 3
// to 7 adds the bounding box of cells 3 and 7.
QRegion SpellingMarks::marksRegion() const {
    QRegion region;
    for (const spelling::BoardWord& word : misspelledWords()) {
        region += m_window.txtLetterBoard(word.firstCell)
                      ->geometry()
                      .united(m_window.txtLetterBoard(word.lastCell)->geometry());
    }
    return region;
}

void SpellingMarks::repaintChangedMarks() {
    const QRegion marked = marksRegion();
    // The union covers both the old marks, which must be erased, and the new ones; when nothing
    // changed, the cells' own repaint is enough.
    if (marked != m_marked) {
        update(marked.united(m_marked));
        m_marked = marked;
    }
}

// The cache and flag are mutable so that const callers such as paintEvent and misspelledWordAt can
// refill it.
const std::vector<spelling::BoardWord>& SpellingMarks::misspelledWords() const {
    if (m_stale) {
        m_misspelled.clear();
        // The database path is passed so words ignored in this database count as accepted.
        const std::string& databasePath = m_window.app().database().DatabasePath;
        for (spelling::BoardWord& word : spelling::boardWords(m_shown)) {
            if (!m_spelling->accepts(word.text, databasePath)) {
                // Words are moved out of the temporary list that boardWords returns.
                m_misspelled.push_back(std::move(word));
            }
        }
        m_stale = false;
    }
    return m_misspelled;
}

// Returns a copy of the first word whose cell span, inclusive at both ends, holds the cell.
std::optional<spelling::BoardWord> SpellingMarks::misspelledWordAt(std::int16_t cell) const {
    for (const spelling::BoardWord& word : misspelledWords()) {
        if (word.firstCell <= cell && cell <= word.lastCell) {
            return word;
        }
    }
    return std::nullopt;
}

void SpellingMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::red), 1.5));
    for (const spelling::BoardWord& word : misspelledWords()) {
        const QRect first = m_window.txtLetterBoard(word.firstCell)->geometry();
        const QRect last = m_window.txtLetterBoard(word.lastCell)->geometry();
        // A zigzag inside the cells' lower edge, clear of the letters and of the frame.
        const int bottom = first.bottom() - 3;
        QPainterPath wave;
        wave.moveTo(first.left() + 3, bottom);
        bool up = true;
        // With first.left() = 10 and last.right() = 40, the path starts at x = 13 and adds points
        // at 16, 19, and so on up to 37, alternating raised and baseline, so the wave stays inside
        // the word's cells.
        for (int x = first.left() + 3 + kWaveLength / 2; x <= last.right() - 3; x += kWaveLength / 2) {
            wave.lineTo(x, up ? bottom - kWaveHeight : bottom);
            up = !up;
        }
        painter.drawPath(wave);
    }
}

void SpellingMarks::addMenuEntries(QMenu& menu, std::int16_t cell) {
    const auto word = misspelledWordAt(cell);
    if (!word) {
        return;
    }
    // Every entry is inserted before the menu's original first action, so they stack above it in
    // the order added; on an empty menu, before is null and they are appended.
    QAction* before = menu.actions().isEmpty() ? nullptr : menu.actions().first();
    const auto add = [&](const QString& caption) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(before, action);
        return action;
    };
    std::vector<std::string> offered = m_spelling->suggestions(word->text);
    if (offered.size() > kMostSuggestions) {
        offered.resize(kMostSuggestions);
    }
    for (const std::string& suggestion : offered) {
        // The word and the suggestion are copied into the handler, because the optional and the
        // loop variable are gone when the action fires.
        connect(add(Caption(suggestion)), &QAction::triggered, this,
                [this, word = *word, suggestion] { replaceWord(word, suggestion); });
    }
    if (offered.empty()) {
        // A disabled placeholder, so the menu still shows that the word was checked.
        add(QStringLiteral("(No Suggestions)"))->setEnabled(false);
    }
    menu.insertSeparator(before);
    connect(add(QStringLiteral("Add to Dictionary")), &QAction::triggered, this,
            [this, text = word->text] { addToDictionary(text); });
    connect(add(QStringLiteral("Ignore in This Database")), &QAction::triggered, this,
            [this, text = word->text] {
                m_spelling->ignoreInDatabase(text, m_window.app().database().DatabasePath);
            });
    // A closing separator only when the menu already had entries below.
    if (before != nullptr) {
        menu.insertSeparator(before);
    }
}

// Works from the window's current board. The whole replacement goes into the word's first cell and
// its other cells are emptied, so the phrase read back carries the new word and is laid out
// afresh.
void SpellingMarks::replaceWord(const spelling::BoardWord& word, const std::string& replacement) {
    Board corrected = m_window.readBoard();
    corrected.cells[static_cast<std::size_t>(word.firstCell)] = replacement;
    for (std::int16_t cell = word.firstCell + 1; cell <= word.lastCell; ++cell) {
        corrected.cells[static_cast<std::size_t>(cell)].clear();
    }
    auto laid = layoutPhrase(boardPhrase(corrected));
    // If the corrected phrase cannot be laid out, the board is left untouched and the layout's
    // reason is shown, converted from code-page bytes to UTF-8.
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        m_window.app().dialogs().MsgBox(
            cp1252::bytesToUtf8(word.text + " was not replaced with " + replacement + ". " + error->message),
            MsgBoxStyle::Exclamation, kTitle);
        return;
    }
    // Layout returns a whole new board, so the category is saved and put back around the
    // assignment.
    m_window.editBoard(QStringLiteral("Spelling Correction"), [&laid](Board& board) {
        std::string category = std::move(board.category);
        board = std::get<Board>(std::move(laid));
        board.category = std::move(category);
    });
}

void SpellingMarks::addToDictionary(const std::string& word) {
    std::string error;
    // When the word cannot be added to the dictionary, it is ignored in the current database
    // instead, as the message tells the user.
    if (!m_spelling->addToDictionary(word, error)) {
        m_window.app().dialogs().MsgBox(
            error + "\r\n\r\nThe word passes in this database until the program ends.",
            MsgBoxStyle::Exclamation, kTitle);
        m_spelling->ignoreInDatabase(word, m_window.app().database().DatabasePath);
    }
}

} // namespace quorbix
