#include "app/window/frmMain.h"

#include "app/boardedit/BoardCommands.h"
#include "app/files/DroppedFiles.h"
#include "app/files/PuzzleTransfer.h"
#include "app/files/RecentDatabases.h"
#include "app/help/HelpMenu.h"
#include "app/help/frmGuide.h"
#include "app/pictures/PictureCommands.h"
#include "app/puzzlelist/GoToPuzzle.h"
#include "app/puzzlelist/frmPuzzleList.h"
#include "app/shell/AppLook.h"
#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "app/shell/Twips.h"
#include "app/spellcheck/SpellingLanguageMenu.h"
#include "app/spellcheck/SpellingMarks.h"
#include "render/BoardPicture.h"

#include "QuorbixVersion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTimer>

#include <vector>

namespace quorbix {
namespace {

// The controls reach 4815 twips down; the client area keeps the board's top margin below them too.
constexpr int kClientWidth = 8520;
constexpr int kClientHeight = 4560 + 255 + 120;

// Its thumb stands for the one puzzle shown, rather than for the ten that a click in the trough passes.
class PuzzleScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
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
        mark.rect = style()
                        ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarGroove, this)
                        .adjusted(1, 1, -1, -1);
        mark.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
};

QLabel* makeLabel(QWidget& parent, const char* name, const QString& caption, const QRect& place) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

// Acts on a menu item with its caption as the name of the step it makes.
template <typename Command> void onTriggered(QAction* action, QObject* context, Command command) {
    QObject::connect(action, &QAction::triggered, context, [action, command] { command(commandName(*action)); });
}

} // namespace

frmMain::frmMain(EditorApp& app)
    : m_app(app), m_databaseCommands(app), m_fileWatch(app),
      m_boxContext{app, nullptr, [this](const QKeySequence& keys) { return m_actions.hasShortcut(keys); },
                   [this](std::int16_t cell) { txtLetterBoard(cell)->setFocus(Qt::OtherFocusReason); },
                   [this](int step) { stepPuzzle(m_app, step); }} {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed frame: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    m_actions = buildMainMenu(*this);
    buildBoard();
    buildStatusBar();
    addRecentDatabasesMenu(*m_actions.mnuFile, *m_actions.mnuFileOpen, app, m_databaseCommands);
    addSpellingLanguageMenu(*m_actions.mnuEdit, app);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    connectCommands();
    followDocument();
    loadForm();
    // Once the window is up: spelling works on without a word list it could not read, and says so once.
    QTimer::singleShot(0, this, [this] {
        if (const QString& problem = m_app.spelling().wordListProblem(); !problem.isEmpty()) {
            m_app.dialogs().MsgBox(tr("%1\r\n\r\nSpelling goes on without the words of that list.").arg(problem),
                                   MsgBoxStyle::Exclamation, tr("Spelling"));
        }
    });
}

frmMain::~frmMain() {
    // The program's focus and clipboard outlive the menu items that follow them.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
}

void frmMain::buildBoard() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());
    client->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25));
    setCentralWidget(client);

    auto* rule = new QFrame(client);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(0, 0, twipsRect(0, 0, kClientWidth, 0).width(), 1);
    rule->setAutoFillBackground(true);
    rule->setBackgroundRole(QPalette::Dark); // the button-shadow colour

    QLabel* puzzleHeading = makeLabel(*client, "Label2", tr("&Puzzle:"), twipsRect(720, 120, 7095, 255));

    // The cells stand where pictures of the board put them.
    const QFont cellFont = windowsFont(QStringLiteral("Arial"), 20.25, true);
    for (std::size_t row = 0; row < kBoardRows.size(); ++row) {
        for (std::int16_t k = 0; k < kBoardRows[row].cellCount; ++k) {
            const auto index = static_cast<std::int16_t>(kBoardRows[row].firstCell + k);
            auto* cell = new BoardCell(index, m_boxContext, client);
            // A screen reader reads the cell by its place, its letter as its value and its row as words.
            cell->setAccessibleName(tr("Row %1, cell %2").arg(row + 1).arg(k + 1));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(cellFont);
            const QRect place = render::boardCellFrame(index).toRect();
            cell->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
            connect(cell, &QLineEdit::textChanged, this, &frmMain::boxesChanged);
            connect(cell, &QLineEdit::textChanged, this, [this, row] { describeRow(row); });
            connect(cell, &QLineEdit::selectionChanged, this, &frmMain::updateClipboardCommands);
            m_cells[static_cast<std::size_t>(index)] = cell;
        }
    }
    puzzleHeading->setBuddy(m_cells[0]);

    QLabel* categoryHeading =
        makeLabel(*client, "Label1", tr("&Category:"), twipsRect(1920, 3360, 4695, 255));
    m_category = new CategoryBox(m_boxContext, client);
    m_category->setAccessibleName(tr("Category"));
    m_category->setToolTip(tr("The puzzle's category, up to 15 characters typed"));
    m_category->setAlignment(Qt::AlignCenter);
    m_category->setFont(windowsFont(QStringLiteral("Arial"), 14.25, true, true));
    m_category->setGeometry(twipsRect(1920, 3600, 4695, 495));
    connect(m_category, &QLineEdit::textChanged, this, &frmMain::boxesChanged);
    connect(m_category, &QLineEdit::selectionChanged, this, &frmMain::updateClipboardCommands);
    categoryHeading->setBuddy(m_category);

    m_puzzleNumber = makeLabel(*client, "lblPuzzleNumber", QString(), twipsRect(1920, 4320, 4695, 255));
    m_puzzleNumber->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_puzzleNumber->setAutoFillBackground(true);
    m_puzzleNumber->setBackgroundRole(QPalette::Dark);            // the workspace grey
    m_puzzleNumber->setForegroundRole(QPalette::HighlightedText); // light text on it

    m_scrollBar = new PuzzleScrollBar(Qt::Horizontal, client);
    m_scrollBar->setObjectName(QStringLiteral("hscPuzzle"));
    m_scrollBar->setGeometry(twipsRect(1920, 4560, 4695, 255));
    m_scrollBar->setRange(1, 200);
    m_scrollBar->setValue(1);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(10);
    m_scrollBar->setTracking(false); // a dragged thumb shows its puzzle when it is let go
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    m_scrollBar->setToolTip(tr("The puzzle shown: Ctrl+PageDown and Ctrl+PageUp step to the next and the "
                               "previous from anywhere on the board"));
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &frmMain::hscPuzzleChange);

    // Labels take no focus: their access keys hand it to cell 0 and to the category box.
    std::vector<QWidget*> focusOrder(m_cells.begin(), m_cells.end());
    focusOrder.push_back(m_category);
    focusOrder.push_back(m_scrollBar);
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }

    m_boxContext.spelling = new SpellingMarks(
        *client, [this](std::int16_t cell) { return txtLetterBoard(cell)->geometry(); }, m_app);
}

void frmMain::buildStatusBar() {
    // Under the board, so that the board keeps its place; it tells what a command did beyond the
    // obvious, such as letters pushed off the board, without a box to close.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("staNotes"));
    bar->setSizeGripEnabled(false);
    bar->setAccessibleName(tr("Notes"));
    connect(&m_app.notes(), &AuthorNotes::told, bar, [bar](const QString& note) { bar->showMessage(note); });
    // A note is about the edit it follows: the next puzzle shown makes it old news.
    connect(&m_app.document(), &PuzzleDocument::puzzleShown, bar, &QStatusBar::clearMessage);
}

void frmMain::connectCommands() {
    PuzzleDocument& document = m_app.document();
    DatabaseCommands& files = m_databaseCommands;
    const MainActions& a = m_actions;
    connect(a.mnuFileNew, &QAction::triggered, this, [&files] { files.newDatabase(); });
    connect(a.mnuFileOpen, &QAction::triggered, this, [&files] { files.open(); });
    connect(a.mnuFileSave, &QAction::triggered, this, [&files] { files.save(); });
    connect(a.mnuFileSaveAs, &QAction::triggered, this, [&files] { files.saveAs(); });
    connect(a.mnuFileImport, &QAction::triggered, this, [this] { PuzzleTransfer(m_app).importPuzzles(); });
    connect(a.mnuFileExport, &QAction::triggered, this, [this] { PuzzleTransfer(m_app).exportPuzzles(); });
    connect(a.mnuFileExportProof, &QAction::triggered, this, [this] { PictureCommands(m_app).exportProofSheet(); });
    connect(a.mnuFilePrint, &QAction::triggered, this, [this] { PictureCommands(m_app).print(*this); });
    connect(a.mnuEditCopyPicture, &QAction::triggered, this, [this] { PictureCommands(m_app).copyPicture(); });
    connect(a.mnuFileExit, &QAction::triggered, this, &QWidget::close);

    QUndoStack& history = document.history();
    connect(a.mnuEditUndo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(a.mnuEditRedo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(&history, &QUndoStack::canUndoChanged, a.mnuEditUndo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, a.mnuEditRedo, &QAction::setEnabled);
    a.mnuEditUndo->setEnabled(false);
    a.mnuEditRedo->setEnabled(false);
    // The items say what they take back or bring again: "Undo Typing".
    const auto namedAfterStep = [](QAction* item) {
        return [item, caption = item->text()](const QString& step) {
            item->setText(step.isEmpty() ? caption : caption + u' ' + step);
        };
    };
    connect(&history, &QUndoStack::undoTextChanged, a.mnuEditUndo, namedAfterStep(a.mnuEditUndo));
    connect(&history, &QUndoStack::redoTextChanged, a.mnuEditRedo, namedAfterStep(a.mnuEditRedo));

    onTriggered(a.mnuEditTitle, this, [&files](const QString& step) { files.changeTitle(step); });
    onTriggered(a.mnuEditAdd, this, [&files](const QString& step) { files.addPuzzle(step); });
    onTriggered(a.mnuEditDelete, this, [&files](const QString& step) { files.deletePuzzle(step); });
    onTriggered(a.mnuEditDuplicate, this, [&files](const QString& step) { files.duplicatePuzzle(step); });
    onTriggered(a.mnuEditMoveEarlier, this, [&files](const QString& step) { files.movePuzzle(step, -1); });
    onTriggered(a.mnuEditMoveLater, this, [&files](const QString& step) { files.movePuzzle(step, +1); });
    onTriggered(a.mnuEditClear, this, [&files](const QString& step) { files.clearPuzzle(step); });

    const struct {
        QAction* action;
        AlignMode mode;
        AlignRows rows;
    } aligns[] = {
        {a.mnuEditLineLeft, AlignMode::Left, AlignRows::Current},
        {a.mnuEditLineCenter, AlignMode::Center, AlignRows::Current},
        {a.mnuEditLineRight, AlignMode::Right, AlignRows::Current},
        {a.mnuEditLeft, AlignMode::Left, AlignRows::All},
        {a.mnuEditCenter, AlignMode::Center, AlignRows::All},
        {a.mnuEditRight, AlignMode::Right, AlignRows::All},
    };
    for (const auto& align : aligns) {
        onTriggered(align.action, this,
                    [this, align](const QString& step) { alignLines(m_app, step, align.mode, align.rows); });
    }
    onTriggered(a.mnuEditShiftUp, this,
                [this](const QString& step) { shiftPuzzle(m_app, step, ShiftDirection::Up); });
    onTriggered(a.mnuEditShiftDown, this,
                [this](const QString& step) { shiftPuzzle(m_app, step, ShiftDirection::Down); });
    onTriggered(a.mnuEditLayout, this, [this](const QString& step) { layOutPhrase(m_app, step); });
    connect(a.mnuEditFind, &QAction::triggered, this, &frmMain::openPuzzleList);
    connect(a.mnuEditGoTo, &QAction::triggered, this, [this] { goToPuzzle(m_app); });
    connect(a.mnuEditNextPuzzle, &QAction::triggered, this, [this] { stepPuzzle(m_app, 1); });
    connect(a.mnuEditPreviousPuzzle, &QAction::triggered, this, [this] { stepPuzzle(m_app, -1); });

    // The clipboard commands act on the box with the focus, through its rules.
    const auto onFocusedBox = [this](void (*act)(BoardBox&)) {
        return [this, act] {
            if (m_clipboardBox != nullptr) {
                act(*m_clipboardBox);
            }
        };
    };
    connect(a.mnuEditCut, &QAction::triggered, this, onFocusedBox([](BoardBox& box) { box.cutSelection(); }));
    connect(a.mnuEditCopy, &QAction::triggered, this, onFocusedBox([](BoardBox& box) { box.copy(); }));
    connect(a.mnuEditPaste, &QAction::triggered, this,
            onFocusedBox([](BoardBox& box) { box.pasteClipboard(); }));
    connect(qApp, &QApplication::focusChanged, this, &frmMain::updateClipboardCommands);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &frmMain::updateClipboardCommands);

    connect(a.mnuHelpHelp, &QAction::triggered, this, [this] { showHelp(m_app); });
    connect(a.mnuHelpGuide, &QAction::triggered, this, &frmMain::openGuide);
    connect(a.mnuHelpAboutEditor, &QAction::triggered, this, [this] { showAboutEditor(*this, m_app); });
    connect(a.mnuHelpAboutQuorbix, &QAction::triggered, this, [this] { showAboutQuorbix(*this, m_app); });
}

void frmMain::followDocument() {
    PuzzleDocument& document = m_app.document();
    connect(&document, &PuzzleDocument::puzzleShown, this, &frmMain::puzzleShown);
    connect(&document, &PuzzleDocument::boardChanged, this, &frmMain::showDocumentBoard);
    connect(&document, &PuzzleDocument::titleChanged, this, &frmMain::showCaption);
    connect(&document, &PuzzleDocument::focusRequested, this, &frmMain::moveFocus);
}

void frmMain::loadForm() {
    setWindowTitle(tr("Quorbix Puzzle Editor %1").arg(QLatin1String(kVersion)));
    showPuzzleNumber(0, 0);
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
    for (QAction* command : m_actions.editingCommands()) {
        command->setEnabled(enabled);
    }
    updateClipboardCommands();
}

void frmMain::updateClipboardCommands() {
    // The menu bar, reached with Alt, has the focus only while the author chooses from it.
    if (auto* box = qobject_cast<BoardBox*>(focusWidget())) {
        m_clipboardBox = box;
    } else if (focusWidget() != menuBar()) {
        m_clipboardBox = nullptr;
    }
    const BoardBox* box = m_clipboardBox;
    const bool inBox = box != nullptr && box->isEnabled();
    const bool selected = inBox && box->hasSelectionToCopy();
    m_actions.mnuEditCut->setEnabled(selected);
    m_actions.mnuEditCopy->setEnabled(selected);
    m_actions.mnuEditPaste->setEnabled(inBox && !QApplication::clipboard()->text().isEmpty());
}

void frmMain::ShowPuzzle(std::int16_t PuzzleNumber, bool DiscardBoard) {
    m_app.document().showPuzzle(PuzzleNumber, DiscardBoard);
}

void frmMain::ClearBoard() {
    showBoard(Board::blank());
}

std::int16_t frmMain::CurrentPuzzle() const {
    return m_app.document().currentPuzzle();
}

std::int16_t frmMain::CurrentCell() const {
    return m_app.document().currentCell();
}

Board frmMain::readBoard() const {
    Board board;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        board.cells[i] = bytesFromText(m_cells[i]->text());
    }
    board.category = bytesFromText(m_category->text());
    return board;
}

void frmMain::showBoard(const Board& board) {
    // Boxes whose text stays keep their caret, selection and undo history.
    const auto show = [](QLineEdit* box, const std::string& bytes) {
        const QString text = textFromBytes(bytes);
        if (box->text() != text) {
            box->setText(text);
        }
    };
    m_writingBoxes = true;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        show(m_cells[i], board.cells[i]);
    }
    show(m_category, board.category);
    m_writingBoxes = false;
    boxesChanged();
}

void frmMain::showDocumentBoard() {
    showBoard(m_app.document().board());
}

void frmMain::boxesChanged() {
    if (!m_writingBoxes) {
        m_app.document().followView(readBoard());
    }
}

void frmMain::describeRow(std::size_t row) {
    QString text;
    for (std::int16_t k = 0; k < kBoardRows[row].cellCount; ++k) {
        text += m_cells[static_cast<std::size_t>(kBoardRows[row].firstCell + k)]->text();
    }
    text = text.simplified();
    const QString description = text.isEmpty() ? tr("blank row") : text;
    for (std::int16_t k = 0; k < kBoardRows[row].cellCount; ++k) {
        QLineEdit* cell = m_cells[static_cast<std::size_t>(kBoardRows[row].firstCell + k)];
        if (cell->accessibleDescription() != description) {
            cell->setAccessibleDescription(description);
        }
    }
}

void frmMain::showPuzzleNumber(int number, int count) {
    const QString caption = tr("Puzzle %1 of %2").arg(number).arg(count);
    m_puzzleNumber->setText(caption);
    m_scrollBar->setAccessibleName(caption);
}

void frmMain::puzzleShown(int number) {
    // The range follows the count while the flag is down, so its move shows nothing on its own.
    m_hscPuzzleTag = false;
    const PuzzleDocument& document = m_app.document();
    m_scrollBar->setRange(1, document.puzzleCount());
    m_scrollBar->setValue(number);
    showDocumentBoard();
    showPuzzleNumber(number, document.puzzleCount());
    if (!m_scrollBar->isEnabled()) {
        setEditingEnabled(true);
    }
    m_hscPuzzleTag = true;
    // The focus stays where it was; a cell shows its new character highlighted.
    if (auto* cell = qobject_cast<BoardCell*>(focusWidget())) {
        cell->setSelection(0, 1);
    }
}

void frmMain::hscPuzzleChange(int value) {
    if (m_hscPuzzleTag) {
        ShowPuzzle(static_cast<std::int16_t>(value), false);
    }
}

void frmMain::moveFocus(const BoardFocus& focus) {
    // Through the cell first, so that its focus handler makes it the current cell again.
    BoardCell* cell = m_cells.at(static_cast<std::size_t>(focus.cell));
    if (CurrentCell() != focus.cell) {
        cell->setFocus(Qt::OtherFocusReason);
    }
    QWidget* target = focus.inCategory ? static_cast<QWidget*>(m_category) : cell;
    if (focusWidget() != target) {
        target->setFocus(Qt::OtherFocusReason);
    }
    // New text leaves the caret behind it; a cell shows its character highlighted, as on every way in.
    if (focusWidget() == cell) {
        cell->setSelection(0, 1);
    }
}

void frmMain::showCaption() {
    setWindowTitle(tr("Editing - %1").arg(textFromBytes(trimSpaces(m_app.database().Header.name.view()))));
}

void frmMain::openPuzzleList() {
    // Made on first use, then kept, so that it opens where it was left.
    if (m_puzzleList == nullptr) {
        m_puzzleList = new frmPuzzleList(*this, m_app);
    }
    m_puzzleList->open();
}

void frmMain::openGuide() {
    // Made on first use, then kept, so that it opens where it was read last.
    if (m_guide == nullptr) {
        m_guide = new frmGuide(*this);
        m_app.CenterForm(*m_guide);
    }
    m_guide->open();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (m_app.hasEnded()) {
        event->accept();
        return;
    }
    const QString title = tr("Exit Quorbix Puzzle Editor");
    if (m_app.dialogs().MsgBox(tr("Are you sure you want to exit the puzzle editor?"), MsgBoxStyle::Question,
                               title) != MsgBoxAnswer::Yes ||
        !m_databaseCommands.saveBeforeLeaving(tr("exit the puzzle editor"), tr("E&xit Anyway"), title)) {
        event->ignore();
        return;
    }
    m_app.EndProgram();
    event->accept();
}

// Only a drag of one local file is the window's: a database opens, a puzzle list is imported.
void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* event) {
    if (const auto file = droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        openDroppedFile(m_app, *file);
    }
}

} // namespace quorbix
