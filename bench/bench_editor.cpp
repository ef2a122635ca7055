// The editor's window beside a bare Qt window of the same shape, in one process, so that the ratio of
// each pair holds on a busy machine: start-up, stepping through 255 puzzles, the Open and Save
// commands against the codec alone, the puzzle list against a bare table view, and typing with the
// recovery copy kept against typing without it. The ratios are printed after the table.
#include "BareWindow.h"
#include "SilentDialogs.h"
#include "app/boardedit/BoardEdits.h"
#include "app/shell/AppLook.h"
#include "app/shell/EditorApp.h"
#include "app/recovery/RecoveryCopy.h"
#include "app/recovery/RecoveryFolder.h"
#include "app/spellcheck/SpellingMarks.h"
#include "app/shell/TextBytes.h"
#include "app/window/frmMain.h"
#include "app/puzzlelist/OtherPacks.h"
#include "app/puzzlelist/frmPuzzleList.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>
#include <unistd.h>

using namespace quorbix;
using bench::BareWindow;
using bench::SilentDialogs;

namespace {

const std::string kFullStore = std::string(QUORBIX_TEST_DATA) + "/full-255-puzzles.pdb";
constexpr int kPuzzles = 255;

// Shows the window and handles events until it has been painted: the moment the user sees it.
bool showAndPaint(QWidget& window) {
    class FirstPaint : public QObject {
    public:
        bool painted = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    window.installEventFilter(&watch);
    window.show();
    for (int round = 0; round < 100 && !watch.painted; ++round) {
        QCoreApplication::processEvents();
    }
    window.removeEventFilter(&watch);
    return watch.painted;
}

// The program's start: the monitor list and the closed database exist before the window does.
struct Editor {
    SilentDialogs dialogs;
    EditorApp app{dialogs, [] {}};
};

// Opens the file through File > Open, as if the user had chosen it in the file dialog.
bool openByCommand(frmMain& window, SilentDialogs& dialogs, const std::string& path) {
    dialogs.openPath = path;
    window.actions().mnuFileOpen->trigger();
    return window.app().database().DatabasePath == path && window.CurrentPuzzle() == 1;
}

// A copy of the 255-puzzle database under TMPDIR, for the commands to write; removed afterwards.
class FullStoreCopy {
public:
    FullStoreCopy() {
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(kFullStore, m_path, std::filesystem::copy_options::overwrite_existing);
    }
    ~FullStoreCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    FullStoreCopy(const FullStoreCopy&) = delete;
    FullStoreCopy& operator=(const FullStoreCopy&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("quorbix-bench-editor-" + std::to_string(getpid()));
    std::string m_path = (m_folder / "full-255-puzzles.pdb").string();
};

// Five rounds of each case, reported as their mean, median and spread; with the rounds interleaved
// (main asks for that) a pair meets the same load on the machine.
void sideBySide(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The 255-puzzle database in memory; false, with the benchmark skipped, when it cannot be read.
bool loadFullStore(benchmark::State& state, PuzzleDatabase& database) {
    auto read = readDatabaseFile(kFullStore);
    if (const auto* decoded = std::get_if<DecodedDatabase>(&read)) {
        adoptDatabase(database, *decoded, kFullStore);
        return true;
    }
    state.SkipWithError("cannot open the 255-puzzle database");
    return false;
}

std::vector<std::uint8_t> fullStoreBytes() {
    auto read = readFileBytes(kFullStore);
    return std::holds_alternative<std::vector<std::uint8_t>>(read) ? std::get<std::vector<std::uint8_t>>(read)
                                                                   : std::vector<std::uint8_t>{};
}

// --- Start-up: construct the window and show it until painted; tearing it down is not timed.

template <typename MakeWindow> void timeStartup(benchmark::State& state, MakeWindow makeWindow) {
    for (auto _ : state) {
        auto window = makeWindow();
        const bool painted = showAndPaint(*window);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

void BM_StartupEditorWindow(benchmark::State& state) {
    Editor editor;
    timeStartup(state, [&editor] { return std::make_unique<frmMain>(editor.app); });
}
BENCHMARK(BM_StartupEditorWindow)->Apply(sideBySide);

void BM_StartupBareWindow(benchmark::State& state) {
    timeStartup(state, [] { return std::make_unique<BareWindow>(); });
}
BENCHMARK(BM_StartupBareWindow)->Apply(sideBySide);

// --- Stepping: one iteration moves the scroll bar through all 255 puzzles (2, 3, ... 255, 1), each
// step storing the board into its puzzle and showing the next; then one round of events repaints.

void BM_Step255PuzzlesEditor(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    if (!openByCommand(window, editor.dialogs, copy.path()) || !showAndPaint(window)) {
        state.SkipWithError("cannot open the 255-puzzle database");
        return;
    }
    QScrollBar* scrollBar = window.hscPuzzle();
    for (auto _ : state) {
        for (int step = 1; step <= kPuzzles; ++step) {
            scrollBar->setValue(step % kPuzzles + 1);
        }
        QCoreApplication::processEvents();
    }
    if (window.CurrentPuzzle() != 1 || editor.dialogs.messages != 0) {
        state.SkipWithError("stepping went astray");
    }
    state.SetItemsProcessed(state.iterations() * kPuzzles);
}
BENCHMARK(BM_Step255PuzzlesEditor)->Apply(sideBySide);

void BM_Step255PuzzlesBare(benchmark::State& state) {
    // The texts the cells show for each puzzle, ready before timing starts.
    PuzzleDatabase database;
    if (!loadFullStore(state, database)) {
        return;
    }
    std::vector<std::array<QString, kCellCount>> texts(kPuzzles);
    for (int p = 0; p < kPuzzles; ++p) {
        const Board board = boardFromRecord(database.Puzzles(static_cast<std::int16_t>(p + 1)));
        for (std::size_t c = 0; c < board.cells.size(); ++c) {
            texts[static_cast<std::size_t>(p)][c] = textFromBytes(board.cells[c]);
        }
    }
    BareWindow window;
    showAndPaint(window);
    for (auto _ : state) {
        for (const auto& puzzle : texts) {
            for (std::size_t c = 0; c < puzzle.size(); ++c) {
                window.edits[c]->setText(puzzle[c]);
            }
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kPuzzles);
}
BENCHMARK(BM_Step255PuzzlesBare)->Apply(sideBySide);

// --- The history: Delete of a puzzle of 255 undone and done again, and a letter typed in puzzle 1
// undone and done again from puzzle 200, each pair with the window following (goal: 16 ms a step);
// and what a day's typing, 10,000 letters, keeps in memory (goal: under 5 MB).

void BM_UndoRedoDelete(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    if (!openByCommand(window, editor.dialogs, copy.path()) || !showAndPaint(window)) {
        state.SkipWithError("cannot open the 255-puzzle database");
        return;
    }
    PuzzleDocument& document = editor.app.document();
    document.showPuzzle(100, false);
    document.deleteCurrentPuzzle(QStringLiteral("Delete Current Puzzle"));
    QUndoStack& history = document.history();
    for (auto _ : state) {
        history.undo();
        history.redo();
        QCoreApplication::processEvents();
    }
    if (document.puzzleCount() != kPuzzles - 1 || window.CurrentPuzzle() != 99) {
        state.SkipWithError("the history went astray");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoDelete)->Unit(benchmark::kMillisecond);

void BM_UndoRedoTypingAcrossPuzzles(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    if (!openByCommand(window, editor.dialogs, copy.path()) || !showAndPaint(window)) {
        state.SkipWithError("cannot open the 255-puzzle database");
        return;
    }
    PuzzleDocument& document = editor.app.document();
    typeIntoCell(editor.app, 3, QStringLiteral("q"), QStringLiteral("Typing"));
    QUndoStack& history = document.history();
    for (auto _ : state) {
        document.showPuzzle(200, false);
        history.undo(); // shows puzzle 1 again
        history.redo();
        QCoreApplication::processEvents();
    }
    if (window.CurrentPuzzle() != 1) {
        state.SkipWithError("the history went astray");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoTypingAcrossPuzzles)->Unit(benchmark::kMillisecond);

void BM_HistoryOfTenThousandLetters(benchmark::State& state) {
    const FullStoreCopy copy;
    for (auto _ : state) {
        Editor editor;
        frmMain window(editor.app);
        if (!openByCommand(window, editor.dialogs, copy.path())) {
            state.SkipWithError("cannot open the 255-puzzle database");
            return;
        }
        const std::size_t before = mallinfo2().uordblks;
        for (int letter = 0; letter < 10000; ++letter) {
            const auto cell = static_cast<std::int16_t>(letter % kCellCount);
            typeIntoCell(editor.app, cell, QString(QChar(u'A' + letter % 26)), QStringLiteral("Typing"));
            if (cell == kCellCount - 1) {
                editor.app.document().showPuzzle(static_cast<std::int16_t>(letter / kCellCount % kPuzzles + 1),
                                                 false);
            }
        }
        const std::size_t after = mallinfo2().uordblks;
        state.counters["steps"] = editor.app.document().history().count();
        state.counters["history_MB"] = static_cast<double>(after - before) / (1 << 20);
        state.counters["bytes_per_letter"] = static_cast<double>(after - before) / 10000;
    }
}
BENCHMARK(BM_HistoryOfTenThousandLetters)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- Open: File > Open of the 255-puzzle file (reading it, its checks, showing puzzle 1), as at the
// first Open of a session, against decoding its bytes in memory.

void BM_OpenCommand(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    editor.dialogs.openPath = copy.path();
    QAction* open = window.actions().mnuFileOpen;
    for (auto _ : state) {
        // No file to save first.
        editor.app.document().setPath({});
        open->trigger();
    }
    if (window.CurrentPuzzle() != 1 || editor.dialogs.messages != 0) {
        state.SkipWithError("Open went astray");
    }
}
BENCHMARK(BM_OpenCommand)->Apply(sideBySide);

void BM_OpenDecodeOnly(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = fullStoreBytes();
    for (auto _ : state) {
        auto decoded = decodeDatabase(bytes);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_OpenDecodeOnly)->Apply(sideBySide);

// --- Save: File > Save (storing the board, showing it again, writing the file atomically under TMPDIR,
// the message that it is saved), against encoding the database in memory.

void BM_SaveCommand(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    if (!openByCommand(window, editor.dialogs, copy.path())) {
        state.SkipWithError("cannot open the copy of the 255-puzzle database");
        return;
    }
    QAction* save = window.actions().mnuFileSave;
    for (auto _ : state) {
        save->trigger();
    }
    // Each save ends with its one message, "Puzzle database saved."; a warning or a failure adds to them.
    if (editor.dialogs.messages != state.iterations()) {
        state.SkipWithError("a save failed or warned");
    }
}
BENCHMARK(BM_SaveCommand)->Apply(sideBySide);

void BM_SaveEncodeOnly(benchmark::State& state) {
    PuzzleDatabase database;
    if (!loadFullStore(state, database)) {
        return;
    }
    for (auto _ : state) {
        auto encoded = encodeDatabase(database.Header, database.Puzzles);
        benchmark::DoNotOptimize(encoded.data());
    }
}
BENCHMARK(BM_SaveEncodeOnly)->Apply(sideBySide);

// --- The puzzle list over 254 puzzles (Animals, "THE RED CAT SLEEPS AT DAWN" and so on), against a
// bare QTableView over a QStandardItemModel of the same four columns, its texts made beforehand:
// opening the list until painted, one keystroke in the filter, and the update after one letter typed
// on the board, each with the events that follow it.

constexpr int kListPuzzles = 254;

// The database file, written under TMPDIR and removed afterwards.
class ListDatabase {
public:
    ListDatabase() {
        const std::array<const char*, 7> colours{"RED", "BLUE", "GREEN", "GOLD", "SILVER", "BLACK", "WHITE"};
        const std::array<const char*, 7> animals{"CAT", "DOG", "FOX", "OWL", "BEAR", "WOLF", "HARE"};
        const std::array<const char*, 7> verbs{"SLEEPS", "RUNS",  "SINGS", "DANCES",
                                               "HIDES",  "JUMPS", "WAITS"};
        PuzzleDatabase database;
        ResetHeader(database.Header);
        database.Header.numRecords = kListPuzzles + 1;
        for (int i = 0; i < kListPuzzles; ++i) {
            const std::string phrase = std::string("THE ") + colours[static_cast<std::size_t>(i / 49)] + " " +
                                       animals[static_cast<std::size_t>(i / 7 % 7)] + " " +
                                       verbs[static_cast<std::size_t>(i % 7)] + " AT DAWN";
            Board board = std::get<Board>(layoutPhrase(phrase));
            board.category = "Animals";
            storeBoard(board, database.Puzzles(static_cast<std::int16_t>(i + 1)));
            m_rows.push_back(
                {QString::number(i + 1), QString::fromLatin1(phrase), QStringLiteral("Animals"), {}});
        }
        const auto bytes = encodeDatabase(database.Header, database.Puzzles);
        std::filesystem::create_directories(m_folder);
        m_ok = !replaceFile(m_path, bytes).has_value();
    }
    ~ListDatabase() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ListDatabase(const ListDatabase&) = delete;
    ListDatabase& operator=(const ListDatabase&) = delete;

    bool ok() const { return m_ok; }
    const std::string& path() const { return m_path; }
    // Number, phrase, category and problems of each puzzle, as the list shows them.
    const std::vector<std::array<QString, 4>>& rows() const { return m_rows; }

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("quorbix-bench-list-" + std::to_string(getpid()));
    std::string m_path = (m_folder / "animals.pdb").string();
    std::vector<std::array<QString, 4>> m_rows;
    bool m_ok = false;
};

// The editor with the 254 puzzles open; the list is opened by Edit > Find Puzzle, as Ctrl+F does.
struct EditorWithList {
    ListDatabase file;
    Editor editor;
    frmMain window{editor.app};

    bool open(benchmark::State& state) {
        if (!file.ok() || !openByCommand(window, editor.dialogs, file.path()) || !showAndPaint(window)) {
            state.SkipWithError("cannot open the 254-puzzle database");
            return false;
        }
        return true;
    }
    frmPuzzleList* list() const { return window.findChild<frmPuzzleList*>(); }
    // Edit > Find Puzzle, and the list shown until painted.
    frmPuzzleList& showList() {
        window.actions().mnuEditFind->trigger();
        showAndPaint(*list());
        return *list();
    }
};

// The bare counterpart: the view over its model behind a filter, and a line edit for the filter.
struct BareList {
    QWidget window;
    QLineEdit* filter = new QLineEdit(&window);
    QTableView* view = new QTableView(&window);
    QStandardItemModel* items = new QStandardItemModel(&window);
    QSortFilterProxyModel* rows = new QSortFilterProxyModel(&window);

    explicit BareList(const std::vector<std::array<QString, 4>>& texts) {
        window.resize(640, 400);
        view->setGeometry(0, 30, 640, 370);
        items->setColumnCount(4);
        for (const auto& row : texts) {
            QList<QStandardItem*> cells;
            for (const QString& text : row) {
                cells.append(new QStandardItem(text));
            }
            items->appendRow(cells);
        }
        rows->setSourceModel(items);
        rows->setFilterKeyColumn(-1);
        rows->setFilterCaseSensitivity(Qt::CaseInsensitive);
        view->setModel(rows);
        QObject::connect(filter, &QLineEdit::textChanged, rows, &QSortFilterProxyModel::setFilterFixedString);
    }
};

void typeKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void BM_PuzzleListOpen(benchmark::State& state) {
    EditorWithList editor;
    if (!editor.open(state)) {
        return;
    }
    QAction* find = editor.window.actions().mnuEditFind;
    for (auto _ : state) {
        find->trigger();
        const bool painted = showAndPaint(*editor.list());
        state.PauseTiming();
        delete editor.list(); // the next round makes it afresh, as the first Ctrl+F of a session does
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the list was never painted");
            break;
        }
    }
}
BENCHMARK(BM_PuzzleListOpen)->Apply(sideBySide);

void BM_PuzzleListOpenBare(benchmark::State& state) {
    const ListDatabase file;
    for (auto _ : state) {
        auto list = std::make_unique<BareList>(file.rows());
        const bool painted = showAndPaint(list->window);
        state.PauseTiming();
        list.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the table was never painted");
            break;
        }
    }
}
BENCHMARK(BM_PuzzleListOpenBare)->Apply(sideBySide);

// One letter into the empty filter ("x": the foxes, one row in seven), then, untimed, Backspace.
template <typename Filter> void timeFilterKey(benchmark::State& state, QLineEdit* filter, Filter rowsShown) {
    for (auto _ : state) {
        typeKey(filter, Qt::Key_X, QStringLiteral("x"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        const int shown = rowsShown();
        typeKey(filter, Qt::Key_Backspace, QStringLiteral("\b"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (shown != 35) {
            state.SkipWithError("the filter went astray");
            break;
        }
    }
}

void BM_PuzzleListFilterKey(benchmark::State& state) {
    EditorWithList editor;
    if (!editor.open(state)) {
        return;
    }
    frmPuzzleList& list = editor.showList();
    timeFilterKey(state, list.txtFilter(), [&list] { return list.lstPuzzles()->model()->rowCount(); });
}
BENCHMARK(BM_PuzzleListFilterKey)->Apply(sideBySide);

void BM_PuzzleListFilterKeyBare(benchmark::State& state) {
    const ListDatabase file;
    BareList list(file.rows());
    showAndPaint(list.window);
    timeFilterKey(state, list.filter, [&list] { return list.rows->rowCount(); });
}
BENCHMARK(BM_PuzzleListFilterKeyBare)->Apply(sideBySide);

// A letter typed into cell 5 of the shown puzzle, which the list shows as the puzzle's new phrase;
// the bare counterpart sets the text of a line edit and of the phrase's item.
void BM_PuzzleListTypedLetter(benchmark::State& state) {
    EditorWithList editor;
    if (!editor.open(state)) {
        return;
    }
    frmPuzzleList& list = editor.showList();
    QLineEdit* cell = editor.window.txtLetterBoard(5);
    const QModelIndex phrase = list.lstPuzzles()->model()->index(0, 1);
    bool b = false;
    for (auto _ : state) {
        b = !b;
        typeKey(cell, b ? Qt::Key_B : Qt::Key_A, b ? QStringLiteral("b") : QStringLiteral("a"));
        QCoreApplication::processEvents();
    }
    if (!phrase.data().toString().contains(b ? u'B' : u'A')) {
        state.SkipWithError("the list did not follow the board");
    }
}
BENCHMARK(BM_PuzzleListTypedLetter)->Apply(sideBySide);

void BM_PuzzleListTypedLetterBare(benchmark::State& state) {
    const ListDatabase file;
    BareList list(file.rows());
    QLineEdit cell;
    showAndPaint(list.window);
    QStandardItem* phrase = list.items->item(0, 1);
    const QString texts[2] = {file.rows()[0][1], QString(file.rows()[0][1]).replace(2, 1, u'B')};
    bool b = false;
    for (auto _ : state) {
        b = !b;
        cell.setText(b ? QStringLiteral("B") : QStringLiteral("A"));
        phrase->setText(texts[b ? 1 : 0]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PuzzleListTypedLetterBare)->Apply(sideBySide);

// --- Curation: the first puzzle moved one place later with Ctrl+Shift+PageDown in the list and
// undone, the list and the board following (goal: 16 ms), against a bare model's row taken out and put
// back; and the 254 puzzles compared with 100 other packs of 254, read on their own thread (goal:
// 100 ms from the command to the list's problems shown).

void pressInList(QWidget* view, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(view, &release);
}

void BM_PuzzleListMoveAndUndo(benchmark::State& state) {
    EditorWithList editor;
    if (!editor.open(state)) {
        return;
    }
    frmPuzzleList& list = editor.showList();
    QTableView* view = list.lstPuzzles();
    view->setFocus(Qt::OtherFocusReason);
    PuzzleDocument& document = editor.editor.app.document();
    const std::string first = recordPhrase(document.database().Puzzles(1));
    QAction* undo = editor.window.actions().mnuEditUndo;
    bool moved = true;
    for (auto _ : state) {
        list.selectPuzzles({1});
        pressInList(view, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        moved = moved && recordPhrase(document.database().Puzzles(2)) == first;
        undo->trigger();
        QCoreApplication::processEvents();
    }
    if (!moved || recordPhrase(document.database().Puzzles(1)) != first) {
        state.SkipWithError("the move or its undo went astray");
    }
}
BENCHMARK(BM_PuzzleListMoveAndUndo)->Apply(sideBySide);

void BM_PuzzleListMoveAndUndoBare(benchmark::State& state) {
    const ListDatabase file;
    BareList list(file.rows());
    showAndPaint(list.window);
    for (auto _ : state) {
        list.items->insertRow(1, list.items->takeRow(0));
        QCoreApplication::processEvents();
        list.items->insertRow(0, list.items->takeRow(1));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PuzzleListMoveAndUndoBare)->Apply(sideBySide);

// A folder of 100 packs of 254 puzzles, each phrase its own, the open list's phrases among them.
class OtherPacksFolder {
public:
    OtherPacksFolder() {
        std::filesystem::create_directories(m_folder);
        const auto word = [](int n) {
            std::string letters;
            for (int i = 0; i < 3; ++i, n /= 26) {
                letters += static_cast<char>('A' + n % 26);
            }
            return letters;
        };
        m_ok = true;
        for (int pack = 0; pack < kPacks && m_ok; ++pack) {
            PuzzleDatabase database;
            ResetHeader(database.Header);
            database.Header.numRecords = kListPuzzles + 1;
            for (int i = 0; i < kListPuzzles; ++i) {
                Board board = std::get<Board>(layoutPhrase("PACK " + word(pack) + " HOLDS " + word(i)));
                board.category = "Packs";
                storeBoard(board, database.Puzzles(static_cast<std::int16_t>(i + 1)));
            }
            const auto name = m_folder / ("pack" + std::to_string(pack + 1) + ".pdb");
            m_ok = !replaceFile(name.string(), encodeDatabase(database.Header, database.Puzzles)).has_value();
        }
    }
    ~OtherPacksFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    OtherPacksFolder(const OtherPacksFolder&) = delete;
    OtherPacksFolder& operator=(const OtherPacksFolder&) = delete;

    static constexpr int kPacks = 100;
    bool ok() const { return m_ok; }
    QString path() const { return QString::fromStdString(m_folder.string()); }

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("quorbix-bench-packs-" + std::to_string(getpid()));
    bool m_ok = false;
};

void BM_CompareWithHundredPacks(benchmark::State& state) {
    const OtherPacksFolder packs;
    EditorWithList editor;
    if (!packs.ok() || !editor.open(state)) {
        state.SkipWithError("cannot write the packs");
        return;
    }
    frmPuzzleList& list = editor.showList();
    editor.editor.dialogs.openPath = packs.path().toStdString();
    for (auto _ : state) {
        list.compareWithOtherPacks();
        while (list.otherPacks().isReading()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        }
        QCoreApplication::processEvents();
    }
    if (list.otherPacks().packCount() != OtherPacksFolder::kPacks) {
        state.SkipWithError("the packs were not all read");
    }
}
BENCHMARK(BM_CompareWithHundredPacks)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true);

// --- Spelling: one letter typed into a word of the board, then the words checked again and the
// cell and the marks painted, as after every key. The dictionary is read before timing starts (on its
// own thread, as the editor reads it).

void BM_RemarkAfterOneTypedLetter(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    if (!openByCommand(window, editor.dialogs, copy.path()) || !showAndPaint(window)) {
        state.SkipWithError("cannot open the 255-puzzle database");
        return;
    }
    if (editor.app.spelling().language().empty()) {
        state.SkipWithError("no dictionary installed");
        return;
    }
    auto* marks = window.findChild<SpellingMarks*>();
    // Its C turns to K and back: QUICK and QUIKK, so a mark comes and goes.
    window.showBoard(std::get<Board>(layoutPhrase("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG")));
    // The first word checked starts the dictionary's reading on another thread.
    while (!editor.app.spelling().hasVerdicts()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    marks->misspelledWords();
    QLineEdit* typedInto = nullptr;
    for (std::int16_t i = 0; i < kCellCount && typedInto == nullptr; ++i) {
        if (window.txtLetterBoard(i)->text() == QStringLiteral("C")) {
            typedInto = window.txtLetterBoard(i);
        }
    }
    bool misspelled = false;
    for (auto _ : state) {
        misspelled = !misspelled;
        typedInto->setText(misspelled ? QStringLiteral("K") : QStringLiteral("C"));
        QCoreApplication::processEvents(); // the cell and the marks painted anew
        if (marks->misspelledWords().empty() == misspelled) {
            state.SkipWithError("the marks did not follow the letter");
            break;
        }
    }
}
BENCHMARK(BM_RemarkAfterOneTypedLetter);

// --- Recovery: a letter typed into a cell of the 254-puzzle database, with the recovery copy kept
// (written a second after a change, on its own thread) against an editor whose recovery folder cannot
// be used; then the two halves of writing a copy: the database's bytes taken on the user-interface
// thread, and on the writer's thread the copy described, hashed and written (synced and renamed).

// A letter into cell 5, alternately A and B, and the events that follow. Over a second of rounds the
// copy is made and handed to its thread as the author's typing would have it.
void timeTypedLetter(benchmark::State& state, bool recoveryOn) {
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    // Under a file, the recovery folder cannot be made: recovery is off.
    const ListDatabase file;
    if (!recoveryOn) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(QString::fromStdString(file.path())));
    }
    Editor editor;
    qputenv("XDG_STATE_HOME", stateHome);
    frmMain window(editor.app);
    if (!file.ok() || !openByCommand(window, editor.dialogs, file.path()) || !showAndPaint(window) ||
        editor.app.recovery().isOn() != recoveryOn) {
        state.SkipWithError("cannot open the 254-puzzle database as asked");
        return;
    }
    QLineEdit* cell = window.txtLetterBoard(5);
    bool b = false;
    for (auto _ : state) {
        b = !b;
        typeKey(cell, b ? Qt::Key_B : Qt::Key_A, b ? QStringLiteral("b") : QStringLiteral("a"));
        QCoreApplication::processEvents();
    }
    if (!editor.app.document().isModified()) {
        state.SkipWithError("the letters did not reach the document");
    }
}

void BM_TypedLetterRecoveryOn(benchmark::State& state) {
    timeTypedLetter(state, true);
}
BENCHMARK(BM_TypedLetterRecoveryOn)->Apply(sideBySide);

void BM_TypedLetterRecoveryOff(benchmark::State& state) {
    timeTypedLetter(state, false);
}
BENCHMARK(BM_TypedLetterRecoveryOff)->Apply(sideBySide);

// The 254-puzzle database open and changed, for the halves of writing its copy.
struct ChangedListEditor {
    ListDatabase file;
    Editor editor;
    frmMain window{editor.app};

    bool open(benchmark::State& state) {
        if (!file.ok() || !openByCommand(window, editor.dialogs, file.path())) {
            state.SkipWithError("cannot open the 254-puzzle database");
            return false;
        }
        editor.app.document().editBoard(QStringLiteral("Typing"),
                                        [](Board& board) { board.cells[5].assign(1, 'Q'); });
        return true;
    }
    // As the keeper makes it.
    RecoveryCopy copy() const {
        const PuzzleDocument& document = editor.app.document();
        return RecoveryCopy{document.path(), QDateTime::currentDateTimeUtc(), document.diskVersion(),
                            document.bytesAsSaved()};
    }
};

// On the user-interface thread: the database with the board stored, encoded.
void BM_RecoveryCopyMade254Puzzles(benchmark::State& state) {
    ChangedListEditor changed;
    if (!changed.open(state)) {
        return;
    }
    for (auto _ : state) {
        auto copy = changed.copy();
        benchmark::DoNotOptimize(copy.bytes.data());
    }
}
BENCHMARK(BM_RecoveryCopyMade254Puzzles)->Unit(benchmark::kMicrosecond);

// On the writer's thread: the copy described and hashed, written to a temporary file, synced, renamed
// over the last one and the folder synced, in the run's own recovery folder (under TMPDIR, which can
// point at the disk to time).
void BM_RecoveryCopyWritten254Puzzles(benchmark::State& state) {
    ChangedListEditor changed;
    if (!changed.open(state)) {
        return;
    }
    auto folder = RecoveryFolder::open(RecoveryFolder::defaultPath() + QStringLiteral("-bench"));
    if (!std::holds_alternative<std::unique_ptr<RecoveryFolder>>(folder)) {
        state.SkipWithError("no recovery folder");
        return;
    }
    RecoveryFolder& recovery = *std::get<std::unique_ptr<RecoveryFolder>>(folder);
    const RecoveryCopy copy = changed.copy();
    for (auto _ : state) {
        if (recovery.writeCopy(encodeRecoveryCopy(copy))) {
            state.SkipWithError("the copy could not be written");
            break;
        }
    }
    recovery.close();
}
BENCHMARK(BM_RecoveryCopyWritten254Puzzles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console table, then each editor case's median times as multiples of its counterpart's: wall
// time, and CPU time, which a machine busy with other work disturbs less (but which leaves out
// waiting for the disk).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        static constexpr std::array<std::array<const char*, 2>, 9> kPairs = {{
            {"BM_StartupEditorWindow", "BM_StartupBareWindow"},
            {"BM_Step255PuzzlesEditor", "BM_Step255PuzzlesBare"},
            {"BM_OpenCommand", "BM_OpenDecodeOnly"},
            {"BM_SaveCommand", "BM_SaveEncodeOnly"},
            {"BM_PuzzleListOpen", "BM_PuzzleListOpenBare"},
            {"BM_PuzzleListFilterKey", "BM_PuzzleListFilterKeyBare"},
            {"BM_PuzzleListTypedLetter", "BM_PuzzleListTypedLetterBare"},
            {"BM_PuzzleListMoveAndUndo", "BM_PuzzleListMoveAndUndoBare"},
            {"BM_TypedLetterRecoveryOn", "BM_TypedLetterRecoveryOff"},
        }};
        for (const auto& [editor, bare] : kPairs) {
            const auto e = m_medians.find(editor);
            const auto b = m_medians.find(bare);
            if (e != m_medians.end() && b != m_medians.end()) {
                std::printf("ratio of medians %-24s / %-22s   wall %7.1f   CPU %7.1f\n", editor, bare,
                            e->second.wall / b->second.wall, e->second.cpu / b->second.cpu);
            }
        }
    }

private:
    struct Times {
        double wall;
        double cpu;
    };
    std::map<std::string, Times> m_medians;
};

// The offscreen platform warns each time a fixed-size window is shown or a window raised; it says
// nothing of the timings.
QtMessageHandler g_nextMessageHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()") &&
        message != QLatin1String("This plugin does not support raise()")) {
        g_nextMessageHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    g_nextMessageHandler = qInstallMessageHandler(dropSizeHintWarnings);
    QApplication application(argc, argv);
    installFontSubstitutes();
    // The puzzle list remembers its place; here in a folder of the run's own, not the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Recovery copies too, which a benchmark that ends without the exit question would leave behind.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    // Another output format than the console's goes without the ratios.
    const bool console = std::none_of(argv, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_format=") &&
               std::string_view(argument) != "--benchmark_format=console";
    });
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data()); // a later one on the command line wins
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    if (console) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
