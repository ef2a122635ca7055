/*
 * Builds and runs the editor's main window: buildBoard lays out the cells, category box, puzzle
 * label and scroll bar in twips, helper objects attach to the window for keys, undo, clipboard,
 * drops and spelling, and loadForm leaves a blank, disabled board. ShowPuzzle is the one path
 * between the boxes and the database: it stores the shown board through readBoard, then shows the
 * new puzzle through showBoard, lowering m_hscPuzzleTag while it moves the scroll bar so
 * hscPuzzleChange does not re-enter it. closeEvent asks, saves and ends the program in that order.
 */
#include "app/frmMain.h"

#include "app/AppLook.h"
#include "app/BoardClipboard.h"
#include "app/BoardHistory.h"
#include "app/BoardKeyHandler.h"
#include "app/DatabaseCommands.h"
#include "app/DatabaseDrop.h"
#include "app/EditCommands.h"
#include "app/EditorApp.h"
#include "app/HelpMenu.h"
#include "app/MainMenu.h"
#include "app/MenuKeysFirst.h"
#include "app/PhraseCommand.h"
#include "app/PuzzleListCommands.h"
#include "app/PuzzleTransfer.h"
#include "app/SpellingMarks.h"
#include "app/TextBytes.h"
#include "app/Twips.h"

#include "QuorbixVersion.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <vector>

namespace quorbix {
namespace {

// Top-left corner, in twips, of a board row's first cell.
struct RowPlace {
    int left;
    int top;
};
// Rows 0 and 3 start 600 twips, one cell pitch, to the right of rows 1 and 2; the rows are 720
// twips apart.
constexpr std::array<RowPlace, 4> kRowPlaces = {{{720, 360}, {120, 1080}, {120, 1800}, {720, 2520}}};
// Cells are 600 twips apart but 495 wide, leaving 105 twips between neighbours; cell k = 2 of row
// 1 starts at 120 + 2 × 600 = 1320 twips.
constexpr int kCellPitch = 600;
constexpr int kCellWidth = 495;
constexpr int kCellHeight = 630;

// The controls reach 4815 twips down; the client area keeps the board's top margin below them too.
constexpr int kClientWidth = 8520;
// 4560 is the scroll bar's top and 255 its height, so 4815 is the controls' bottom; the extra 120
// repeats the puzzle heading's top margin, 4935 in all.
constexpr int kClientHeight = 4560 + 255 + 120;

// Used as the title of the exit question and passed to saveBeforeLeaving too.
const std::string kExitTitle = "Exit Quorbix Puzzle Editor";

// Its thumb stands for the one puzzle shown, rather than for the ten that a click in the trough passes.
class PuzzleScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Only the copy handed to the style gets the smaller page step, so the thumb is sized as one
    // puzzle of the range while the bar itself still moves ten on a trough click.
    void initStyleOption(QStyleOptionSlider* option) const override {
        QScrollBar::initStyleOption(option);
        option->pageStep = singleStep();
    }

    // Styles draw no focus mark on a scroll bar, yet keyboard users need to see when Tab reaches it.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QStyleOptionSlider slider;
        initStyleOption(&slider);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        // The mark goes round the groove, inset by a pixel to stay inside the bar's edge, and is
        // painted after the bar so nothing covers it.
        mark.rect = style()
                        ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarGroove, this)
                        .adjusted(1, 1, -1, -1);
        mark.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
};

// Places the label in pixels; callers convert their twips with twipsRect first.
QLabel* makeLabel(QWidget& parent, const char* name, const QString& caption, const QRect& place) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

} // namespace

frmMain::frmMain(EditorApp& app) : m_app(app) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed frame: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    buildMainMenu(*this);
    buildBoard();
    // Fixed only after buildBoard has set the central widget, so the window takes the board's size
    // plus the menu bar and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    // Only the key handler and the history are kept, since the window calls them; the other
    // helpers are owned by the window alone.
    m_boardKeys = new BoardKeyHandler(*this);
    m_history = new BoardHistory(*this);
    new BoardClipboard(*this);
    new DatabaseDrop(*this);
    new SpellingMarks(*this);

    // Exit goes through close, so it meets the same question and save as the close box in
    // closeEvent.
    connect(action("mnuFileExit"), &QAction::triggered, this, &QWidget::close);
    connectDatabaseCommands(*this);
    connectEditCommands(*this);
    connectHelpMenu(*this);
    connectPhraseCommand(*this);
    connectPuzzleListCommands(*this);
    connectPuzzleTransfer(*this);
    loadForm();
}

std::int16_t frmMain::CurrentCell() const {
    return m_boardKeys->CurrentCell();
}

// Cells get an "index" property in buildBoard; an object without it, such as the category box,
// gives -1.
int frmMain::cellIndexOf(const QObject& box) {
    const QVariant index = box.property("index");
    return index.isValid() ? index.toInt() : -1;
}

// Looked up by object name on every call; the assertion catches a misspelt name in debug builds,
// while a release build returns null for it.
QAction* frmMain::action(const char* name) const {
    auto* found = findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(found != nullptr);
    return found;
}

void frmMain::buildBoard() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());
    client->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25));
    setCentralWidget(client);
    // Every cell and the category box are handed to it below.
    auto* menuKeysFirst = new MenuKeysFirst(*this);

    auto* rule = new QFrame(client);
    rule->setObjectName(QStringLiteral("Line1"));
    // One pixel high across the whole client width, at its top edge under the menu bar.
    rule->setGeometry(0, 0, twipsRect(0, 0, kClientWidth, 0).width(), 1);
    rule->setAutoFillBackground(true);
    rule->setBackgroundRole(QPalette::Dark); // the button-shadow colour

    QLabel* puzzleHeading =
        makeLabel(*client, "Label2", QStringLiteral("&Puzzle:"), twipsRect(720, 120, 7095, 255));

    const QFont cellFont = windowsFont(QStringLiteral("Arial"), 20.25, true);
    // Indices run on across rows from each row's firstCell, so m_cells holds the boxes in board
    // order whatever the row lengths.
    for (std::size_t row = 0; row < kBoardRows.size(); ++row) {
        for (std::int16_t k = 0; k < kBoardRows[row].cellCount; ++k) {
            const std::int16_t index = static_cast<std::int16_t>(kBoardRows[row].firstCell + k);
            auto* cell = new QLineEdit(client);
            cell->setObjectName(QStringLiteral("txtLetterBoard_%1").arg(index));
            cell->setProperty("index", index);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(cellFont);
            cell->setGeometry(twipsRect(kRowPlaces[row].left + kCellPitch * k, kRowPlaces[row].top,
                                        kCellWidth, kCellHeight));
            menuKeysFirst->watch(*cell);
            m_cells[static_cast<std::size_t>(index)] = cell;
        }
    }
    // The heading's access key moves the focus to cell 0.
    puzzleHeading->setBuddy(m_cells[0]);

    QLabel* categoryHeading =
        makeLabel(*client, "Label1", QStringLiteral("&Category:"), twipsRect(1920, 3360, 4695, 255));
    m_category = new QLineEdit(client);
    m_category->setObjectName(QStringLiteral("txtCategory"));
    m_category->setAlignment(Qt::AlignCenter);
    m_category->setFont(windowsFont(QStringLiteral("Arial"), 14.25, true, true));
    m_category->setGeometry(twipsRect(1920, 3600, 4695, 495));
    menuKeysFirst->watch(*m_category);
    categoryHeading->setBuddy(m_category);

    m_puzzleNumber = makeLabel(*client, "lblPuzzleNumber", QString(), twipsRect(1920, 4320, 4695, 255));
    m_puzzleNumber->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_puzzleNumber->setAutoFillBackground(true);
    m_puzzleNumber->setBackgroundRole(QPalette::Dark);            // the workspace grey
    m_puzzleNumber->setForegroundRole(QPalette::HighlightedText); // light text on it

    m_scrollBar = new PuzzleScrollBar(Qt::Horizontal, client);
    m_scrollBar->setObjectName(QStringLiteral("hscPuzzle"));
    m_scrollBar->setGeometry(twipsRect(1920, 4560, 4695, 255));
    // 200 is only a starting range; ShowPuzzle resets it to the puzzle count every time it runs.
    m_scrollBar->setRange(1, 200);
    m_scrollBar->setValue(1);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(10);
    m_scrollBar->setTracking(false); // a dragged thumb shows its puzzle when it is let go
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &frmMain::hscPuzzleChange);

    // Labels take no focus: their access keys hand it to cell 0 and to the category box.
    std::vector<QWidget*> focusOrder(m_cells.begin(), m_cells.end());
    focusOrder.push_back(m_category);
    focusOrder.push_back(m_scrollBar);
    // Tab runs through the cells in index order, then the category box, then the scroll bar.
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
}

void frmMain::loadForm() {
    setWindowTitle(QStringLiteral("Quorbix Puzzle Editor ") + QLatin1String(kVersion));
    m_puzzleNumber->setText(QStringLiteral("Puzzle 0 of 0"));
    // Puzzle 0 means none is shown, so the first ShowPuzzle stores nothing before showing its
    // puzzle.
    m_currentPuzzle = 0;
    ResetHeader(m_app.database().Header);
    setEditingEnabled(false);
    ClearBoard();
    m_app.CenterForm(*this);
}

void frmMain::setEditingEnabled(bool enabled) {
    m_scrollBar->setEnabled(enabled);
    m_category->setEnabled(enabled);
    for (QLineEdit* cell : m_cells) {
        cell->setEnabled(enabled);
    }
    const auto enable = [&](const auto& names) {
        for (const char* name : names) {
            action(name)->setEnabled(enabled);
        }
    };
    // Both command lists follow the board's enabled state, so while no puzzle is shown no editing
    // command can run.
    enable(kEditingCommands);
    enable(kLaterEditingCommands);
}

void frmMain::ClearBoard() {
    showBoard(Board::blank());
}

void frmMain::editBoard(const QString& stepName, const std::function<void(Board&)>& change,
                        std::optional<std::int16_t> focusCellAfter) {
    m_history->edit(stepName, change, focusCellAfter);
}

// For example "Save &As..." becomes "Save As": every ampersand is removed, then trailing dots one
// at a time.
QString frmMain::commandName(const char* actionName) const {
    QString name = action(actionName)->text();
    name.remove(u'&');
    while (name.endsWith(u'.')) {
        name.chop(1);
    }
    return name;
}

Board frmMain::readBoard() const {
    Board board;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // board.cells is indexed as m_cells; text is converted to bytes because the board model
        // works on bytes.
        board.cells[i] = bytesFromText(m_cells[i]->text());
    }
    board.category = bytesFromText(m_category->text());
    return board;
}

void frmMain::showBoard(const Board& board) {
    // Boxes whose text stays keep their caret, selection and undo history.
    const auto show = [](QLineEdit* box, const std::string& bytes) {
        const QString text = textFromBytes(bytes);
        // Compared first because setText on an equal text would still reset the box's caret,
        // selection and undo.
        if (box->text() != text) {
            box->setText(text);
        }
    };
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        show(m_cells[i], board.cells[i]);
    }
    show(m_category, board.category);
}

void frmMain::ShowPuzzle(std::int16_t PuzzleNumber, bool DiscardBoard) {
    // 0 stands for no puzzle, so nothing is stored or shown.
    if (PuzzleNumber == 0) {
        return;
    }
    PuzzleDatabase& database = m_app.database();
    // Lowered before setRange and setValue, whose valueChanged would otherwise call
    // hscPuzzleChange and so ShowPuzzle again in the middle of this switch.
    m_hscPuzzleTag = false;
    if (!DiscardBoard && m_currentPuzzle > 0) {
        // Skipped when nothing was shown yet (m_currentPuzzle 0) or when the caller discards the
        // board.
        storeBoard(readBoard(), database.Puzzles(m_currentPuzzle));
    }
    // The history belongs to the puzzle on the board: storing it and showing it again keeps it.
    if (DiscardBoard || PuzzleNumber != m_currentPuzzle) {
        m_history->clear();
    }
    // Commands that add or remove puzzles come here next: the range follows the count while the
    // flag is down, so its move shows nothing on its own.
    m_scrollBar->setRange(1, database.puzzleCount());
    m_currentPuzzle = PuzzleNumber;
    m_scrollBar->setValue(PuzzleNumber);
    // Every box is written, so there is no blanking first: a box whose text stays keeps its caret.
    showBoard(boardFromRecord(database.Puzzles(PuzzleNumber)));
    // For example "Puzzle 3 of 12".
    m_puzzleNumber->setText(QStringLiteral("Puzzle %1 of %2").arg(PuzzleNumber).arg(database.puzzleCount()));
    // Only the first puzzle shown after loadForm finds the controls disabled.
    if (!m_scrollBar->isEnabled()) {
        setEditingEnabled(true);
    }
    m_hscPuzzleTag = true;
    emit puzzleShown(PuzzleNumber);
}

void frmMain::hscPuzzleChange(int value) {
    // With tracking off this comes on release of the thumb, clicks and keys; the value stays
    // within 1 to the puzzle count, which the 16-bit cast keeps.
    if (m_hscPuzzleTag) {
        ShowPuzzle(static_cast<std::int16_t>(value), false);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Once the program has ended, a further close is accepted without the question or the save.
    if (m_app.hasEnded()) {
        event->accept();
        return;
    }
    // Any answer but Yes keeps the window open.
    if (m_app.dialogs().MsgBox("Are you sure you want to exit the puzzle editor?", MsgBoxStyle::Question,
                               kExitTitle) != MsgBoxAnswer::Yes) {
        event->ignore();
        return;
    }
    // A false result keeps the window open, so EndProgram runs only after both the question and
    // saveBeforeLeaving pass.
    if (!saveBeforeLeaving(*this, "exit the puzzle editor", "E&xit Anyway", kExitTitle)) {
        event->ignore();
        return;
    }
    m_app.EndProgram();
    event->accept();
}

} // namespace quorbix
