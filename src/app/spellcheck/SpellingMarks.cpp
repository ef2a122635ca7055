/*
 * Draws a red zigzag under each word on the board that the spelling check does not accept, and
 * adds that word's corrections to a cell's context menu. Board, puzzle and spelling changes only
 * mark the cached list stale and start a zero-interval single-shot timer. The list is rebuilt on
 * the next read, and the timer repaints only where the marked region changed. A chosen suggestion
 * goes into the word's first cell, the word's other cells are cleared, and the phrase is laid out
 * again in one edit step.
 */
#include "app/spellcheck/SpellingMarks.h"

#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "board/BoardLayout.h"
#include "text/Windows1252.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <variant>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(SpellingMarks)
};

// Suggestions beyond this many are cut off: with 12 offered, only the first 8 reach the menu.
constexpr std::size_t kMostSuggestions = 8;
constexpr int kWaveHeight = 3;
// The zigzag turns every kWaveLength / 2 = 3 pixels, alternating between the baseline and
// kWaveHeight above it.
constexpr int kWaveLength = 6;

// A menu caption shows an ampersand as such, not as an access key.
QString menuCaption(const std::string& bytes) {
    return textFromBytes(bytes).replace(u'&', QStringLiteral("&&"));
}

} // namespace

SpellingMarks::SpellingMarks(QWidget& board, CellPlace cellPlace, EditorApp& app)
    : QWidget(&board), m_cellPlace(std::move(cellPlace)), m_app(app) {
    setObjectName(QStringLiteral("spellingMarks"));
    // Clicks pass through to the cells underneath. The rectangle is the board's at construction,
    // and raise() keeps the marks above the cells.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    raise();
    connect(&app.document(), &PuzzleDocument::boardChanged, this, &SpellingMarks::boardChanged);
    connect(&app.document(), &PuzzleDocument::puzzleShown, this, &SpellingMarks::boardChanged);
    connect(&app.spelling(), &EditorSpelling::changed, this, &SpellingMarks::boardChanged);
    m_repaint = new QTimer(this);
    m_repaint->setSingleShot(true);
    // Several signals from one change restart the same pending shot, so the marks are compared
    // once, after that change's events are through.
    m_repaint->setInterval(0);
    connect(m_repaint, &QTimer::timeout, this, &SpellingMarks::repaintChangedMarks);
}

void SpellingMarks::boardChanged() {
    m_stale = true;
    m_repaint->start();
}

QRegion SpellingMarks::marksRegion() const {
    QRegion region;
    for (const spelling::BoardWord& word : misspelledWords()) {
        // QRect::united gives the bounding rectangle of the first and last cells, which covers
        // every cell of the word in between.
        region += m_cellPlace(word.firstCell).united(m_cellPlace(word.lastCell));
    }
    return region;
}

void SpellingMarks::repaintChangedMarks() {
    const QRegion marked = marksRegion();
    if (marked != m_marked) {
        // Repainting the union clears marks that went and draws those that came.
        update(marked.united(m_marked));
        m_marked = marked;
    }
}

const std::vector<spelling::BoardWord>& SpellingMarks::misspelledWords() const {
    if (m_stale) {
        m_misspelled.clear();
        const std::string& databasePath = m_app.document().path();
        // The path is passed because a word ignored in one database passes only there. Words that
        // fail are moved out of the fresh list into the cache.
        for (spelling::BoardWord& word : spelling::boardWords(m_app.document().board())) {
            if (!m_app.spelling().accepts(word.text, databasePath)) {
                m_misspelled.push_back(std::move(word));
            }
        }
        m_stale = false;
    }
    return m_misspelled;
}

std::optional<spelling::BoardWord> SpellingMarks::misspelledWordAt(std::int16_t cell) const {
    for (const spelling::BoardWord& word : misspelledWords()) {
        // A cell inside several recorded ranges gets the first one found.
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
        const QRect first = m_cellPlace(word.firstCell);
        const QRect last = m_cellPlace(word.lastCell);
        // A zigzag inside the cells' lower edge, clear of the letters and of the frame.
        const int bottom = first.bottom() - 3;
        QPainterPath wave;
        wave.moveTo(first.left() + 3, bottom);
        bool up = true;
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
    // Inserting before the first existing action puts these entries at the top. With an empty
    // menu, before is null and insertAction appends.
    QAction* before = menu.actions().isEmpty() ? nullptr : menu.actions().first();
    const auto add = [&](const QString& caption) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(before, action);
        return action;
    };
    std::vector<std::string> offered = m_app.spelling().suggestions(word->text);
    if (offered.size() > kMostSuggestions) {
        offered.resize(kMostSuggestions);
    }
    for (const std::string& suggestion : offered) {
        // The word is copied into the lambda because the optional is gone once the menu has been
        // filled.
        connect(add(menuCaption(suggestion)), &QAction::triggered, this,
                [this, word = *word, suggestion] { replaceWord(word, suggestion); });
    }
    if (offered.empty()) {
        add(Words::tr("(No Suggestions)"))->setEnabled(false);
    }
    menu.insertSeparator(before);
    connect(add(Words::tr("Add to Dictionary")), &QAction::triggered, this,
            [this, text = word->text] { addToDictionary(text); });
    connect(add(Words::tr("Ignore in This Database")), &QAction::triggered, this,
            [this, text = word->text] { m_app.spelling().ignoreInDatabase(text, m_app.document().path()); });
    // The closing separator is added only when the box's own entries follow.
    if (before != nullptr) {
        menu.insertSeparator(before);
    }
}

void SpellingMarks::replaceWord(const spelling::BoardWord& word, const std::string& replacement) {
    Board corrected = m_app.document().board();
    // The whole replacement goes into the first cell and the others are blanked; layoutPhrase then
    // spreads the phrase over the board again.
    corrected.cells[static_cast<std::size_t>(word.firstCell)] = replacement;
    for (std::int16_t cell = word.firstCell + 1; cell <= word.lastCell; ++cell) {
        corrected.cells[static_cast<std::size_t>(cell)].clear();
    }
    auto laid = layoutPhrase(boardPhrase(corrected));
    // If the corrected phrase cannot be laid out, the author is told why and the board is left as
    // it was.
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        m_app.dialogs().MsgBox(Words::tr("%1 was not replaced with %2. %3")
                                   .arg(textFromBytes(word.text), textFromBytes(replacement),
                                        textFromBytes(error->message)),
                               MsgBoxStyle::Exclamation, Words::tr("Spelling"));
        return;
    }
    m_app.document().editBoard(Words::tr("Spelling Correction"), [&laid](Board& board) {
        // Assigning the laid-out board would replace the category, so it is kept aside and put
        // back.
        std::string category = std::move(board.category);
        board = std::get<Board>(std::move(laid));
        board.category = std::move(category);
    });
}

void SpellingMarks::addToDictionary(const std::string& word) {
    std::string error;
    // When the word cannot be written to the dictionary, it is ignored in this database instead.
    if (!m_app.spelling().addToDictionary(word, error)) {
        m_app.dialogs().MsgBox(Words::tr("%1\r\n\r\nThe word passes in this database until the program ends.")
                                   .arg(QString::fromStdString(error)),
                               MsgBoxStyle::Exclamation, Words::tr("Spelling"));
        m_app.spelling().ignoreInDatabase(word, m_app.document().path());
    }
}

} // namespace quorbix
