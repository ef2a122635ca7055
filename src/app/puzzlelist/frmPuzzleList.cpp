/*
 * A tool window beside the main window that lists the open document's puzzles through
 * PuzzleListModel, seen through the PuzzleListFilter proxy, which filters and sorts. The filter
 * box and the check box narrow the rows. Enter or a double click shows a puzzle on the board. Keys
 * and a context menu copy, cut, paste, move and sort puzzles, and start or stop the comparison
 * with other packs. Moves and sorts are made through the document's reorderPuzzles. The list
 * follows the document's signals only while visible; opening it reloads every row. A drop
 * announced by the model is queued and then turned into a reorder, and dragging is allowed only in
 * ascending number order.
 */
#include "app/puzzlelist/frmPuzzleList.h"

#include "app/puzzlelist/ListPlacement.h"
#include "app/puzzlelist/OtherPacks.h"
#include "app/puzzlelist/PuzzleListFilter.h"
#include "app/puzzlelist/PuzzleListModel.h"
#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "board/PuzzleOrder.h"
#include "monitors/WindowFrame.h"
#include "spelling/DatabaseSpelling.h"
#include "text/Windows1252.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <vector>

namespace quorbix {
namespace {

// The key alone; the keypad's Enter and arrows count as the others.
bool isKey(const QKeyEvent& key, Qt::Key wanted) {
    // The keypad mark is masked out, and then no other modifier may remain: Shift+Return fails,
    // while the keypad's Enter, which carries only the keypad mark, passes when Key_Enter is
    // wanted.
    return key.key() == wanted && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The keys of the list's commands. While the rows have the focus they go to the list, not to the main
// window's shortcuts (Ctrl+C aligns a line there, Ctrl+X exits, Ctrl+Shift+PageUp moves the shown
// puzzle alone).
enum class ListCommand { Copy, Cut, Paste, Earlier, Later };
// Read by isCommandKey while deciding a ShortcutOverride, and by actOnCommandKey on the key press
// itself. Two combinations can lead to one command; both sides compare keys with the keypad mark
// removed by pressed().
const struct {
    QKeyCombination key;
    ListCommand command;
} kCommandKeys[] = {
    {Qt::CTRL | Qt::Key_C, ListCommand::Copy},
    {Qt::CTRL | Qt::Key_Insert, ListCommand::Copy},
    {Qt::CTRL | Qt::Key_X, ListCommand::Cut},
    {Qt::SHIFT | Qt::Key_Delete, ListCommand::Cut},
    {Qt::CTRL | Qt::Key_V, ListCommand::Paste},
    {Qt::SHIFT | Qt::Key_Insert, ListCommand::Paste},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp, ListCommand::Earlier},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown, ListCommand::Later},
};

// Where the puzzles went in the new order: the moved ones stay selected there.
std::vector<std::int16_t> placesIn(const PuzzleOrder& order, const std::vector<std::int16_t>& numbers) {
    // order[place] is compared with the old puzzle numbers, so each match gives the 1-based place
    // that puzzle now has. For example, order {2, 3, 1} with numbers {1} gives places {3}.
    // binary_search needs `numbers` sorted, as selectedPuzzles returns them.
    std::vector<std::int16_t> places;
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (std::binary_search(numbers.begin(), numbers.end(), order[place])) {
            places.push_back(static_cast<std::int16_t>(place + 1));
        }
    }
    return places;
}

// The key without the keypad's mark, so that the keypad's PageUp counts as the other.
QKeyCombination pressed(const QKeyEvent& key) {
    // Only the modifiers change; the key code is kept as it is.
    return QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key()));
}

} // namespace

// The model must exist before the filter, which keeps a reference to it. The view is given only
// the filter, so every view row must be mapped to a model row, and model row r holds puzzle r + 1.
frmPuzzleList::frmPuzzleList(QWidget& mainWindow, EditorApp& app)
    : QWidget(&mainWindow, Qt::Tool), m_mainWindow(mainWindow), m_app(app), m_clipboard(app) {
    setObjectName(QStringLiteral("frmPuzzleList"));
    m_otherPacks = new OtherPacks(this);
    m_model = new PuzzleListModel(this);
    m_rows = new PuzzleListFilter(*m_model, this);

    auto* findLabel = new QLabel(tr("&Find:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setPlaceholderText(tr("Phrase or category"));
    m_filter->setClearButtonEnabled(true);
    findLabel->setBuddy(m_filter);
    // Short, so that the list fits beside a centred board on a small or magnified screen.
    m_onlyProblems = new QCheckBox(tr("&Problems only"), this);
    m_onlyProblems->setToolTip(tr("Shows only the puzzles that have problems"));
    m_onlyProblems->setObjectName(QStringLiteral("chkOnlyProblems"));
    // The Alt combination taken from the '&' in each caption, kept so that event() and
    // actOnAccessKey can recognise the access keys themselves.
    m_filterKey = QKeySequence::mnemonic(findLabel->text())[0];
    m_onlyProblemsKey = QKeySequence::mnemonic(m_onlyProblems->text())[0];

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lstPuzzles"));
    m_view->setAccessibleName(tr("Puzzles"));
    m_view->setModel(m_rows);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows are moved only inside this view. The model's dropMimeData does not change any rows; it
    // only announces puzzlesDropped, which the constructor queues as a reorder.
    m_view->setDragDropMode(QAbstractItemView::InternalMove);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->setDragDropOverwriteMode(false);
    m_view->setDropIndicatorShown(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Rows of one height need no measuring of their texts, which keeps opening and filtering quick.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The font's line height plus 6 pixels of padding for each row.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    QHeaderView* columns = m_view->horizontalHeader();
    columns->setStretchLastSection(true);
    // Room for four digits plus 12 pixels. The phrase and category columns get 24 and 9 widths of
    // 'M', and the problems column stretches to fill the rest.
    columns->resizeSection(PuzzleListModel::NumberColumn,
                           m_view->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    columns->resizeSection(PuzzleListModel::PhraseColumn, m_view->fontMetrics().horizontalAdvance(u'M') * 24);
    columns->resizeSection(PuzzleListModel::CategoryColumn,
                           m_view->fontMetrics().horizontalAdvance(u'M') * 9);
    // Starting in ascending number order, which is the database's own order, so followSortOrder
    // below leaves dragging on.
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(PuzzleListModel::NumberColumn, Qt::AscendingOrder);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_otherPacksLine = new QLabel(this);
    m_otherPacksLine->setObjectName(QStringLiteral("lblOtherPacks"));
    m_otherPacksLine->setWordWrap(true);
    // Hidden until showComparison has a line to show.
    m_otherPacksLine->hide();

    // The box on a line of its own, so that the list can be narrow beside the board.
    auto* filterLine = new QHBoxLayout;
    filterLine->addWidget(findLabel);
    filterLine->addWidget(m_filter, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterLine);
    layout->addWidget(m_onlyProblems);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_otherPacksLine);

    // Key presses in the box and in the view reach eventFilter before the widgets themselves.
    m_filter->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &frmPuzzleList::filterChanged);
    // The proxy's flag is set first, and then filterChanged applies the text again and selects the
    // shown puzzle once more.
    connect(m_onlyProblems, &QCheckBox::toggled, this, [this](bool only) {
        m_rows->setOnlyProblems(only);
        filterChanged();
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, &frmPuzzleList::showPuzzleAt);
    connect(m_model, &PuzzleListModel::summaryChanged, this,
            [this] { m_summary->setText(m_model->summary()); });
    // close() hides the window, so hideEvent saves its geometry.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { showMenuAt(m_view->viewport()->mapToGlobal(place)); });
    // Once the drop is over: the rows change under the view as the database does.
    connect(m_model, &PuzzleListModel::puzzlesDropped, this,
            [this](const std::vector<std::int16_t>& numbers, std::int16_t before) {
                // numbers and before are captured by value, because the signal's reference does
                // not outlive its emission.
                QMetaObject::invokeMethod(
                    this, [this, numbers, before] { movePuzzlesBefore(numbers, before); },
                    Qt::QueuedConnection);
            });
    // Called once here as well, for the starting sort order.
    connect(columns, &QHeaderView::sortIndicatorChanged, this, &frmPuzzleList::followSortOrder);
    followSortOrder();

    // While hidden the list is left alone; opening it brings it up to date.
    PuzzleDocument& document = app.document();
    // A new puzzle on the board reloads every row; an edit on the board replaces only the shown
    // puzzle's row.
    connect(&document, &PuzzleDocument::puzzleShown, this, [this] {
        if (isVisible()) {
            reload();
        }
    });
    connect(&document, &PuzzleDocument::boardChanged, this, [this] {
        if (isVisible()) {
            boardEdited();
        }
    });
    EditorSpelling& spelling = app.spelling();
    // Run by the model for each puzzle. Empty strings mean nothing was found; the document's
    // current path is passed to the spelling check.
    m_model->setMoreProblems([this, &spelling, &document](const PuzzleRecord& puzzle) {
        PuzzleListModel::MoreFound more;
        if (const auto words = spelling.misspelledWords(puzzle, document.path()); !words.empty()) {
            more.spelling = textFromBytes(spelling::spellingProblem(words));
        }
        // The pack's name goes through escapeControls before it becomes part of the row text.
        if (const auto place = m_otherPacks->placeOf(puzzle)) {
            more.otherPack = tr("also in %1 #%2")
                                 .arg(QString::fromStdString(cp1252::escapeControls(place->pack)))
                                 .arg(place->puzzle);
        }
        return more;
    });
    // A change in spelling checks every row again. A change in the other packs goes through
    // showComparison, which ends by doing the same.
    connect(&spelling, &EditorSpelling::changed, m_model, &PuzzleListModel::moreProblemsChanged);
    connect(m_otherPacks, &OtherPacks::changed, this, &frmPuzzleList::showComparison);
    // The open database is never compared with itself, under whatever name it is now.
    connect(&document, &PuzzleDocument::pathChanged, this, [this] {
        // Only while a comparison is running: the same folder is read again with the new path, so
        // the renamed database is still left out.
        if (m_otherPacks->isComparing()) {
            m_otherPacks->compareWith(m_otherPacks->folder(), m_app.document().path());
        }
    });
    connect(&document, &PuzzleDocument::titleChanged, this, &frmPuzzleList::showCaption);
    showCaption();

    // 640 by 400 is kept only when there is no saved geometry to restore.
    resize(640, 400);
    restoreGeometry(app.settings().puzzleListGeometry());
}

// A hidden list has ignored the document's changes, so it is reloaded before it is shown. In every
// case the window comes to the front with the filter text selected, so typing replaces the old
// filter.
void frmPuzzleList::open() {
    if (!isVisible()) {
        reload();
        placeBesideBoard();
        show();
        // The first time, the main window's frame stood in for the list's; with its own known, again.
        whenFrameKnown(*this, [this] { placeBesideBoard(); });
    }
    raise();
    activateWindow();
    m_filter->setFocus(Qt::OtherFocusReason);
    m_filter->selectAll();
}

// Every puzzle from 1 to puzzleCount is copied, and setPuzzles then announces changed rows or
// resets the table. The shown puzzle is selected again after that.
void frmPuzzleList::reload() {
    const PuzzleDocument& document = m_app.document();
    std::vector<PuzzleRecord> puzzles;
    // A negative count is clamped to 0, so reserve never receives a huge size_t.
    puzzles.reserve(static_cast<std::size_t>(std::max<std::int16_t>(document.puzzleCount(), 0)));
    // The shown puzzle as the board has it, which is what the next store will write.
    for (std::int16_t i = 1; i <= document.puzzleCount(); ++i) {
        puzzles.push_back(document.storedPuzzle(i));
    }
    m_model->setPuzzles(std::move(puzzles));
    selectShownPuzzle();
}

// A shown number outside 1..rowCount, such as 0 for no puzzle or a list not yet reloaded, is
// ignored. Otherwise only that puzzle is replaced, and the model updates the rows whose repeats
// change.
void frmPuzzleList::boardEdited() {
    const std::int16_t shown = m_app.document().currentPuzzle();
    if (shown < 1 || shown > m_model->rowCount()) {
        return;
    }
    m_model->setPuzzle(shown, m_app.document().storedPuzzle(shown));
}

void frmPuzzleList::filterChanged() {
    // simplified() trims the text and joins inner runs of white space with single spaces: "  red
    // fox " becomes "red fox".
    m_rows->setText(m_filter->text().simplified());
    selectShownPuzzle();
}

void frmPuzzleList::selectShownPuzzle() {
    // With no puzzle shown the row is -1, which gives an invalid index; a puzzle hidden by the
    // filter also maps to an invalid index.
    const QModelIndex shown = m_rows->mapFromSource(m_model->index(m_app.document().currentPuzzle() - 1, 0));
    if (shown.isValid()) {
        m_view->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        m_view->scrollTo(shown);
    } else {
        // Another row would look like the puzzle on the board; Enter shows the first that matches.
        m_view->selectionModel()->clear();
    }
}

void frmPuzzleList::showPuzzleAt(const QModelIndex& index) {
    // With no current row, the first row the filter leaves in the present sort is used; when the
    // filter leaves no rows, nothing is shown. The proxy row is mapped to its model row, plus 1.
    const QModelIndex row = index.isValid() ? index : m_rows->index(0, 0);
    if (row.isValid()) {
        m_app.document().showPuzzle(static_cast<std::int16_t>(m_rows->mapToSource(row).row() + 1), false);
    }
}

bool frmPuzzleList::event(QEvent* event) {
    // The main window's shortcuts stay live in its tool window, and its "&Puzzle:" and "&File" take
    // Alt+P and Alt+F too: here the list's own access keys go first, as key presses.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override keeps the shortcut from firing, and Qt then delivers the key as a
        // KeyPress. Access keys are compared as pressed, keypad mark included. Command keys are
        // claimed only while the rows have the focus; elsewhere in the window they reach the main
        // window's shortcuts.
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        if (key == m_filterKey || key == m_onlyProblemsKey ||
            (focusWidget() == m_view && isCommandKey(pressed(*static_cast<QKeyEvent*>(event))))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// The filter access key moves to the box and selects its text. The check box's access key moves
// focus to the box and also toggles it.
bool frmPuzzleList::actOnAccessKey(const QKeyEvent& key) {
    if (key.keyCombination() == m_filterKey) {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
        return true;
    }
    if (key.keyCombination() == m_onlyProblemsKey) {
        m_onlyProblems->setFocus(Qt::ShortcutFocusReason);
        m_onlyProblems->toggle();
        return true;
    }
    return false;
}

// Access keys pressed while a child without the event filter has the focus, such as the check box,
// arrive here if that child leaves them unhandled.
void frmPuzzleList::keyPressEvent(QKeyEvent* event) {
    if (!actOnAccessKey(*event)) {
        QWidget::keyPressEvent(event);
    }
}

// The checks run in order: access keys first, then Enter, arrow moves between the box and the
// list, the command keys, and Shift+F10.
bool frmPuzzleList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Before the filter box takes Alt+P for a "p".
    if (actOnAccessKey(key)) {
        return true;
    }
    // With no current row, showPuzzleAt falls back to the first listed row.
    if (isKey(key, Qt::Key_Return) || isKey(key, Qt::Key_Enter)) {
        showPuzzleAt(m_view->currentIndex());
        return true;
    }
    if (watched == m_filter && isKey(key, Qt::Key_Down)) {
        m_view->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Up on the first row, or with no current row (row -1), returns to the filter box.
    if (watched == m_view && isKey(key, Qt::Key_Up) && m_view->currentIndex().row() <= 0) {
        m_filter->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (watched == m_view && actOnCommandKey(key)) {
        return true;
    }
    if (watched == m_view && pressed(key) == (Qt::SHIFT | Qt::Key_F10)) {
        const QRect row = m_view->visualRect(m_view->currentIndex());
        // The menu opens under the current row, or at the viewport's top left when there is no
        // current row.
        showMenuAt(m_view->viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Expects a key already passed through pressed().
bool frmPuzzleList::isCommandKey(QKeyCombination key) const {
    return std::any_of(std::begin(kCommandKeys), std::end(kCommandKeys),
                       [key](const auto& command) { return command.key == key; });
}

// Returns false only when the key is not in kCommandKeys; a command that finds nothing selected
// still consumes its key.
bool frmPuzzleList::actOnCommandKey(const QKeyEvent& key) {
    const auto found = std::find_if(std::begin(kCommandKeys), std::end(kCommandKeys),
                                    [&key](const auto& command) { return command.key == pressed(key); });
    if (found == std::end(kCommandKeys)) {
        return false;
    }
    switch (found->command) {
    case ListCommand::Copy:
        copyPuzzles();
        break;
    case ListCommand::Cut:
        cutPuzzles();
        break;
    case ListCommand::Paste:
        pastePuzzles();
        break;
    case ListCommand::Earlier:
        movePuzzles(-1);
        break;
    case ListCommand::Later:
        movePuzzles(+1);
        break;
    }
    return true;
}

// One index for each selected view row, turned into a puzzle number. The sort gives ascending
// order, which placesIn's binary_search relies on.
std::vector<std::int16_t> frmPuzzleList::selectedPuzzles() const {
    std::vector<std::int16_t> numbers;
    for (const QModelIndex& row : m_view->selectionModel()->selectedRows()) {
        numbers.push_back(static_cast<std::int16_t>(m_rows->mapToSource(row).row() + 1));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Puzzles hidden by the filter are skipped. The current index is set first with NoUpdate, so it
// does not add to the selection, and then the whole selection is replaced. If the first puzzle is
// filtered out, the current index becomes invalid.
void frmPuzzleList::selectPuzzles(const std::vector<std::int16_t>& numbers) {
    if (numbers.empty()) {
        return;
    }
    QItemSelection rows;
    for (const std::int16_t number : numbers) {
        const QModelIndex row = m_rows->mapFromSource(m_model->index(number - 1, 0));
        if (row.isValid()) {
            rows.select(row, row);
        }
    }
    QItemSelectionModel& selection = *m_view->selectionModel();
    const QModelIndex current = m_rows->mapFromSource(m_model->index(numbers.front() - 1, 0));
    selection.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selection.select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The last first, so that all of them show when they fit, the first whatever happens.
    const QModelIndex last = m_rows->mapFromSource(m_model->index(numbers.back() - 1, 0));
    for (const QModelIndex& row : {last, current}) {
        if (row.isValid()) {
            m_view->scrollTo(row);
        }
    }
}

// Does nothing when no row is selected.
void frmPuzzleList::copyPuzzles() {
    if (const auto numbers = selectedPuzzles(); !numbers.empty()) {
        m_clipboard.copy(numbers);
    }
}

void frmPuzzleList::cutPuzzles() {
    if (const auto numbers = selectedPuzzles(); !numbers.empty()) {
        m_clipboard.cut(tr("Cut Puzzles"), numbers);
    }
}

// The pasted puzzles are selected at after + 1 onward. With after 5 and 3 pasted, puzzles 6, 7 and
// 8 are selected; with 0 pasted the selection is left as it was. Without a current row, the shown
// puzzle is the place.
void frmPuzzleList::pastePuzzles() {
    const QModelIndex current = m_view->currentIndex();
    const auto after = current.isValid() ? static_cast<std::int16_t>(m_rows->mapToSource(current).row() + 1)
                                         : m_app.document().currentPuzzle();
    const std::int16_t pasted = m_clipboard.paste(tr("Paste Puzzles"), after);
    std::vector<std::int16_t> numbers(static_cast<std::size_t>(pasted));
    std::iota(numbers.begin(), numbers.end(), static_cast<std::int16_t>(after + 1));
    selectPuzzles(numbers);
}

// A step of -1 moves the selection one place earlier and +1 one place later. The selection then
// follows the moved puzzles to their new places.
void frmPuzzleList::movePuzzles(int step) {
    const auto numbers = selectedPuzzles();
    if (numbers.empty()) {
        return;
    }
    PuzzleDocument& document = m_app.document();
    const PuzzleOrder order = orderMovingBy(document.puzzleCount(), numbers, step);
    document.reorderPuzzles(tr("Move Puzzles"), order);
    selectPuzzles(placesIn(order, numbers));
}

// The same as movePuzzles, for a drop: `before` comes from the model's signal and may be one past
// the last puzzle.
void frmPuzzleList::movePuzzlesBefore(const std::vector<std::int16_t>& numbers, std::int16_t before) {
    PuzzleDocument& document = m_app.document();
    const PuzzleOrder order = orderMovingTo(document.puzzleCount(), numbers, before);
    document.reorderPuzzles(tr("Move Puzzles"), order);
    selectPuzzles(placesIn(order, numbers));
}

// The sort works on a copy, so the document's database stays as it is until reorderPuzzles, and
// any unsaved edit on the board still counts in the sort.
void frmPuzzleList::sortDatabase(SortKey key) {
    PuzzleDocument& document = m_app.document();
    // The shown puzzle as the board has it.
    PuzzleDatabase database = document.database();
    if (const std::int16_t shown = document.currentPuzzle(); shown > 0) {
        database.Puzzles(shown) = document.storedPuzzle(shown);
    }
    if (key == SortKey::Category) {
        document.reorderPuzzles(tr("Sort by Category"), orderByCategory(database));
    } else {
        document.reorderPuzzles(tr("Sort by Phrase"), orderByPhrase(database));
    }
}

// A cancelled dialog returns an empty folder, and nothing changes. The chosen folder is stored in
// the settings before the comparison starts.
void frmPuzzleList::compareWithOtherPacks() {
    FileDialogSetup setup;
    setup.DialogTitle = tr("Compare with Other Packs");
    setup.ChoosesFolder = true;
    setup.InitialFolder = m_app.settings().otherPacksFolder();
    const QString folder = m_app.dialogs().ShowOpen(setup);
    if (folder.isEmpty()) {
        return;
    }
    m_app.settings().setOtherPacksFolder(folder);
    m_otherPacks->compareWith(folder, m_app.document().path());
}

// Builds one status line from the state of the other packs: reading, a folder error, or a finished
// comparison. With 3 packs and 1 skipped file it reads "Compared with 3 other packs in F; 1 file
// named .pdb could not be read as a puzzle database." An empty line hides the label. Every row's
// problems are then checked again.
void frmPuzzleList::showComparison() {
    const OtherPacks& packs = *m_otherPacks;
    const QString folder = QDir::toNativeSeparators(packs.folder());
    QString line;
    if (packs.isReading()) {
        line = tr("Reading the packs in %1...").arg(folder);
    } else if (!packs.folderError().isEmpty()) {
        line = tr("The folder %1 could not be read: %2.").arg(folder, packs.folderError());
    } else if (packs.isComparing()) {
        line = packs.packCount() == 1
                   ? tr("Compared with 1 other pack in %1").arg(folder)
                   : tr("Compared with %1 other packs in %2").arg(packs.packCount()).arg(folder);
        if (packs.skippedCount() > 0) {
            line += packs.skippedCount() == 1
                        ? tr("; 1 file named .pdb could not be read as a puzzle database")
                        : tr("; %1 files named .pdb could not be read as puzzle databases")
                              .arg(packs.skippedCount());
        }
        line += u'.';
    }
    m_otherPacksLine->setText(line);
    m_otherPacksLine->setVisible(!line.isEmpty());
    m_model->moreProblemsChanged();
}

// A drop lands before a row in the order the view shows, so it matches the database order only
// when sorted by number, ascending. In any other order, dragging and dropping are turned off.
void frmPuzzleList::followSortOrder() {
    const QHeaderView& columns = *m_view->horizontalHeader();
    const bool inDatabaseOrder = columns.sortIndicatorSection() == PuzzleListModel::NumberColumn &&
                                 columns.sortIndicatorOrder() == Qt::AscendingOrder;
    m_view->setDragEnabled(inDatabaseOrder);
    m_view->setAcceptDrops(inDatabaseOrder);
}

void frmPuzzleList::fillMenu(QMenu& menu) {
    const bool selected = !selectedPuzzles().empty();
    // Paste is offered for the puzzle MIME type or for plain text.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool pastable =
        clipboard != nullptr && (clipboard->hasFormat(PuzzleClipboard::kMimeType) || clipboard->hasText());
    const auto add = [&menu](const QString& caption, QKeyCombination key, bool enabled, auto act) {
        QAction* action = menu.addAction(caption, act);
        // An empty combination, as the sort and compare items pass, sets no shortcut.
        if (key != QKeyCombination()) {
            action->setShortcut(QKeySequence(key));
        }
        action->setEnabled(enabled);
        return action;
    };
    add(tr("&Copy"), Qt::CTRL | Qt::Key_C, selected, [this] { copyPuzzles(); });
    add(tr("Cu&t"), Qt::CTRL | Qt::Key_X, selected, [this] { cutPuzzles(); });
    add(tr("&Paste"), Qt::CTRL | Qt::Key_V, pastable, [this] { pastePuzzles(); });
    menu.addSeparator();
    add(tr("Move &Earlier"), Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp, selected, [this] { movePuzzles(-1); });
    add(tr("Move &Later"), Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown, selected, [this] { movePuzzles(+1); });
    menu.addSeparator();
    add(tr("Sort the Database by Cate&gory"), {}, true, [this] { sortDatabase(SortKey::Category); });
    add(tr("Sort the Database by P&hrase"), {}, true, [this] { sortDatabase(SortKey::Phrase); });
    menu.addSeparator();
    add(tr("Compare with &Other Packs..."), {}, true, [this] { compareWithOtherPacks(); });
    if (m_otherPacks->isComparing()) {
        add(tr("&Stop Comparing"), {}, true, [this] { m_otherPacks->stop(); });
    }
}

// exec() blocks until the menu closes, so a menu on the stack lives long enough.
void frmPuzzleList::showMenuAt(const QPoint& place) {
    QMenu menu(this);
    fillMenu(menu);
    menu.exec(place);
}

// Runs on each hide, so closing with Escape also keeps the geometry.
void frmPuzzleList::hideEvent(QHideEvent* event) {
    m_app.settings().setPuzzleListGeometry(saveGeometry());
    QWidget::hideEvent(event);
}

void frmPuzzleList::showCaption() {
    const PuzzleDatabase& database = m_app.database();
    // The header's name, with surrounding spaces trimmed, turned into text; without an open
    // database the caption is plain.
    const QString title = textFromBytes(trimSpaces(database.Header.name.view()));
    setWindowTitle(database.isOpen() ? tr("Puzzle List - %1").arg(title) : tr("Puzzle List"));
}

void frmPuzzleList::placeBesideBoard() {
    // Until the list has been shown its frame is not known; the main window's is the best guess.
    const QWidget& framed = frameGeometry() != geometry() ? static_cast<const QWidget&>(*this) : m_mainWindow;
    // Each margin is the gap between the frame and the client area: a client left of 108 inside a
    // frame left of 100 gives 8.
    const QMargins frame(framed.geometry().left() - framed.frameGeometry().left(),
                         framed.geometry().top() - framed.frameGeometry().top(),
                         framed.frameGeometry().right() - framed.geometry().right(),
                         framed.frameGeometry().bottom() - framed.geometry().bottom());
    const QRect board = m_mainWindow.frameGeometry();
    const QRect area = m_mainWindow.screen()->availableGeometry();
    const QRect here = geometry().marginsAdded(frame);
    // The window stays where it is if keepsBoardInSight accepts the present place.
    if (keepsBoardInSight(here, board, area)) {
        return;
    }
    // Room for the number and most of a phrase, and ten rows.
    const QSize minimum =
        QSize(m_view->fontMetrics().horizontalAdvance(u'M') * 18, m_view->fontMetrics().height() * 14)
            .expandedTo(minimumSizeHint())
            .grownBy(frame);
    // move() places the frame's top left, while resize() takes the client size, so the frame is
    // taken off again.
    const QRect place = placeBeside(board, area, here.size(), minimum);
    move(place.topLeft());
    resize(place.size().shrunkBy(frame));
}

} // namespace quorbix
