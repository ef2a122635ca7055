#include "app/puzzlelist/frmPuzzleList.h"

#include "app/puzzlelist/ListPlacement.h"
#include "app/puzzlelist/PuzzleListFilter.h"
#include "app/puzzlelist/PuzzleListModel.h"
#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "monitors/WindowFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace quorbix {
namespace {

// The key alone; the keypad's Enter and arrows count as the others.
bool isKey(const QKeyEvent& key, Qt::Key wanted) {
    return key.key() == wanted && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

frmPuzzleList::frmPuzzleList(QWidget& mainWindow, EditorApp& app)
    : QWidget(&mainWindow, Qt::Tool), m_mainWindow(mainWindow), m_app(app) {
    setObjectName(QStringLiteral("frmPuzzleList"));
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
    m_filterKey = QKeySequence::mnemonic(findLabel->text())[0];
    m_onlyProblemsKey = QKeySequence::mnemonic(m_onlyProblems->text())[0];

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lstPuzzles"));
    m_view->setModel(m_rows);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Rows of one height need no measuring of their texts, which keeps opening and filtering quick.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    QHeaderView* columns = m_view->horizontalHeader();
    columns->setStretchLastSection(true);
    columns->resizeSection(PuzzleListModel::NumberColumn,
                           m_view->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    columns->resizeSection(PuzzleListModel::PhraseColumn, m_view->fontMetrics().horizontalAdvance(u'M') * 24);
    columns->resizeSection(PuzzleListModel::CategoryColumn,
                           m_view->fontMetrics().horizontalAdvance(u'M') * 9);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(PuzzleListModel::NumberColumn, Qt::AscendingOrder);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);

    // The box on a line of its own, so that the list can be narrow beside the board.
    auto* filterLine = new QHBoxLayout;
    filterLine->addWidget(findLabel);
    filterLine->addWidget(m_filter, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterLine);
    layout->addWidget(m_onlyProblems);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);

    m_filter->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &frmPuzzleList::filterChanged);
    connect(m_onlyProblems, &QCheckBox::toggled, this, [this](bool only) {
        m_rows->setOnlyProblems(only);
        filterChanged();
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, &frmPuzzleList::showPuzzleAt);
    connect(m_model, &PuzzleListModel::summaryChanged, this,
            [this] { m_summary->setText(m_model->summary()); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    // While hidden the list is left alone; opening it brings it up to date.
    PuzzleDocument& document = app.document();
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
    m_model->setSpellingCheck([&spelling, &document](const PuzzleRecord& puzzle) {
        return spelling.misspelledWords(puzzle, document.path());
    });
    connect(&spelling, &EditorSpelling::changed, m_model, &PuzzleListModel::spellingChanged);
    connect(&document, &PuzzleDocument::titleChanged, this, &frmPuzzleList::showCaption);
    showCaption();

    resize(640, 400);
    restoreGeometry(app.settings().puzzleListGeometry());
}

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

void frmPuzzleList::reload() {
    const PuzzleDocument& document = m_app.document();
    std::vector<PuzzleRecord> puzzles;
    puzzles.reserve(static_cast<std::size_t>(std::max<std::int16_t>(document.puzzleCount(), 0)));
    // The shown puzzle as the board has it, which is what the next store will write.
    for (std::int16_t i = 1; i <= document.puzzleCount(); ++i) {
        puzzles.push_back(document.storedPuzzle(i));
    }
    m_model->setPuzzles(std::move(puzzles));
    selectShownPuzzle();
}

void frmPuzzleList::boardEdited() {
    const std::int16_t shown = m_app.document().currentPuzzle();
    if (shown < 1 || shown > m_model->rowCount()) {
        return;
    }
    m_model->setPuzzle(shown, m_app.document().storedPuzzle(shown));
}

void frmPuzzleList::filterChanged() {
    m_rows->setText(m_filter->text().simplified());
    selectShownPuzzle();
}

void frmPuzzleList::selectShownPuzzle() {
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
    const QModelIndex row = index.isValid() ? index : m_rows->index(0, 0);
    if (row.isValid()) {
        m_app.document().showPuzzle(static_cast<std::int16_t>(m_rows->mapToSource(row).row() + 1), false);
    }
}

bool frmPuzzleList::event(QEvent* event) {
    // The main window's shortcuts stay live in its tool window, and its "&Puzzle:" and "&File" take
    // Alt+P and Alt+F too: here the list's own access keys go first, as key presses.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        if (key == m_filterKey || key == m_onlyProblemsKey) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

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

void frmPuzzleList::keyPressEvent(QKeyEvent* event) {
    if (!actOnAccessKey(*event)) {
        QWidget::keyPressEvent(event);
    }
}

bool frmPuzzleList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Before the filter box takes Alt+P for a "p".
    if (actOnAccessKey(key)) {
        return true;
    }
    if (isKey(key, Qt::Key_Return) || isKey(key, Qt::Key_Enter)) {
        showPuzzleAt(m_view->currentIndex());
        return true;
    }
    if (watched == m_filter && isKey(key, Qt::Key_Down)) {
        m_view->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched == m_view && isKey(key, Qt::Key_Up) && m_view->currentIndex().row() <= 0) {
        m_filter->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPuzzleList::hideEvent(QHideEvent* event) {
    m_app.settings().setPuzzleListGeometry(saveGeometry());
    QWidget::hideEvent(event);
}

void frmPuzzleList::showCaption() {
    const PuzzleDatabase& database = m_app.database();
    const QString title = textFromBytes(trimSpaces(database.Header.name.view()));
    setWindowTitle(database.isOpen() ? tr("Puzzle List - %1").arg(title) : tr("Puzzle List"));
}

void frmPuzzleList::placeBesideBoard() {
    // Until the list has been shown its frame is not known; the main window's is the best guess.
    const QWidget& framed = frameGeometry() != geometry() ? static_cast<const QWidget&>(*this) : m_mainWindow;
    const QMargins frame(framed.geometry().left() - framed.frameGeometry().left(),
                         framed.geometry().top() - framed.frameGeometry().top(),
                         framed.frameGeometry().right() - framed.geometry().right(),
                         framed.frameGeometry().bottom() - framed.geometry().bottom());
    const QRect board = m_mainWindow.frameGeometry();
    const QRect area = m_mainWindow.screen()->availableGeometry();
    const QRect here = geometry().marginsAdded(frame);
    if (keepsBoardInSight(here, board, area)) {
        return;
    }
    // Room for the number and most of a phrase, and ten rows.
    const QSize minimum =
        QSize(m_view->fontMetrics().horizontalAdvance(u'M') * 18, m_view->fontMetrics().height() * 14)
            .expandedTo(minimumSizeHint())
            .grownBy(frame);
    const QRect place = placeBeside(board, area, here.size(), minimum);
    move(place.topLeft());
    resize(place.size().shrunkBy(frame));
}

} // namespace quorbix
