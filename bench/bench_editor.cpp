// The editor's window beside a bare Qt window of the same shape, in one process, so that the ratio of
// each pair holds on a busy machine: start-up, stepping through 255 puzzles, and the Open and Save
// commands against the codec alone. The ratios are printed after the table.
#include "BareWindow.h"
#include "SilentDialogs.h"
#include "app/AppLook.h"
#include "app/EditorApp.h"
#include "app/TextBytes.h"
#include "app/frmMain.h"
#include "board/BoardModel.h"
#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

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
    window.action("mnuFileOpen")->trigger();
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
    SilentDialogs dialogs;
    if (LoadDatabase(database, kFullStore, dialogs)) {
        return true;
    }
    state.SkipWithError("cannot open the 255-puzzle database");
    return false;
}

std::vector<std::uint8_t> fullStoreBytes() {
    auto read = ReadFileBytes(kFullStore);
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
        const Board board = BoardFromRecord(database.Puzzles(static_cast<std::int16_t>(p + 1)));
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

// --- Open: File > Open of the 255-puzzle file (reading it, its checks, showing puzzle 1), as at the
// first Open of a session, against decoding its bytes in memory.

void BM_OpenCommand(benchmark::State& state) {
    const FullStoreCopy copy;
    Editor editor;
    frmMain window(editor.app);
    editor.dialogs.openPath = copy.path();
    QAction* open = window.action("mnuFileOpen");
    for (auto _ : state) {
        // No puzzle shown and no database open, so there is nothing to store or save first.
        window.setCurrentPuzzle(0);
        editor.app.database().DatabasePath.clear();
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
        auto decoded = DecodeDatabase(bytes);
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
    QAction* save = window.action("mnuFileSave");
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
        auto encoded = EncodeDatabase(database.Header, database.Puzzles);
        benchmark::DoNotOptimize(encoded.data());
    }
}
BENCHMARK(BM_SaveEncodeOnly)->Apply(sideBySide);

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
        static constexpr std::array<std::array<const char*, 2>, 4> kPairs = {{
            {"BM_StartupEditorWindow", "BM_StartupBareWindow"},
            {"BM_Step255PuzzlesEditor", "BM_Step255PuzzlesBare"},
            {"BM_OpenCommand", "BM_OpenDecodeOnly"},
            {"BM_SaveCommand", "BM_SaveEncodeOnly"},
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

// The offscreen platform warns each time a fixed-size window is shown; it says nothing of the timings.
QtMessageHandler g_nextMessageHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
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
