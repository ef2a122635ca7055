/*
 * Notices when another program changes or removes the open database file, and decides what a save
 * does about that. askBeforeWritingOver compares the document's remembered FileVersion with the
 * disk before a save and asks the user only when the bytes differ. DatabaseFileWatch checks after
 * file-change signals and when the application becomes active, waiting kSettleMs first. Its check
 * either refreshes the version, leaves a note, or offers to read the file again. m_told holds the
 * last version reported, so one change is reported once; a new path clears it.
 */
#include "app/files/DiskChanges.h"

#include "app/files/DatabaseStorage.h"
#include "app/shell/EditorApp.h"

#include <QApplication>
#include <QFileInfo>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(DiskChanges)
};

QString fileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

constexpr int kSettleMs = 300;

} // namespace

// When both files exist, device and inode decide, so two names for one file match. When neither
// exists, the absolute paths decide. When only one exists, they differ.
bool isSameFile(const std::string& one, const std::string& other) {
    const auto first = fileStamp(one);
    const auto second = fileStamp(other);
    if (first && second) {
        return first->device == second->device && first->inode == second->inode;
    }
    return !first && !second &&
           QFileInfo(QString::fromStdString(one)).absoluteFilePath() ==
               QFileInfo(QString::fromStdString(other)).absoluteFilePath();
}

WriteOver askBeforeWritingOver(EditorApp& app) {
    const PuzzleDocument& document = app.document();
    const FileVersion& known = document.diskVersion();
    // An unknown version leaves nothing to compare, and a stamp that still holds saves reading the
    // file.
    if (!known.known() || known.stampStillHolds(document.path())) {
        return WriteOver::Write;
    }
    // A file deleted on disk is written again by the author's save, as it was noticed.
    const FileVersion now = FileVersion::onDisk(document.path());
    // A new stamp over the same bytes, e.g. a touched file, needs no question.
    if (now.sameContent(known) || now.state == FileVersion::State::Missing) {
        return WriteOver::Write;
    }
    enum Answer { SaveAs, Write, Cancel };
    const int answer = app.dialogs().AskChoice(
        Words::tr(
            "%1 was changed by another program since it was opened. Overwrite it, save as another file, or "
            "cancel?")
            .arg(fileName(document.path())),
        Words::tr("File Changed on Disk"),
        {Words::tr("Save &As..."), Words::tr("&Overwrite"), Words::tr("Cancel")});
    // Index 0 is Save As and 1 is Overwrite; any other index, including Escape's last answer,
    // becomes Cancel.
    return answer == Write ? WriteOver::Write : answer == SaveAs ? WriteOver::SaveAs : WriteOver::Cancel;
}

DatabaseFileWatch::DatabaseFileWatch(EditorApp& app, QObject* parent) : QObject(parent), m_app(app) {
    m_settle.setSingleShot(true);
    // Each fileChanged restarts the single-shot timer, so a burst of writes leads to one check 300
    // ms after the last.
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DatabaseFileWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // Activation also starts a check, which catches changes that the watcher missed while the
    // editor was in the background.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            m_settle.start();
        }
    });
    PuzzleDocument& document = app.document();
    // Another file, or the same one read again or written: what the author was told is old news.
    connect(&document, &PuzzleDocument::pathChanged, this, [this] {
        m_told = {};
        watchFile();
    });
    // A save may replace the file by a rename, which drops it from the watch; watchFile takes it
    // up again.
    connect(&document, &PuzzleDocument::saved, this, &DatabaseFileWatch::watchFile);
}

void DatabaseFileWatch::watchFile() {
    const QString path = QString::fromStdString(m_app.document().path());
    const QStringList watched = m_watcher.files();
    // Any other watched path is dropped, so the watcher holds at most the document's path.
    if (!watched.isEmpty() && watched != QStringList{path}) {
        m_watcher.removePaths(watched);
    }
    // A file replaced by a rename drops out of the watch; it is taken up again whenever it is there.
    if (!path.isEmpty() && !m_watcher.files().contains(path) && QFileInfo::exists(path)) {
        m_watcher.addPath(path);
    }
}

void DatabaseFileWatch::check() {
    PuzzleDocument& document = m_app.document();
    // m_asking blocks a second check while the AskChoice box runs its own event loop and the timer
    // fires again.
    if (m_asking || !document.isOpen()) {
        return;
    }
    // Never in the middle of another question, or of a save that waits for the author.
    if (QApplication::activeModalWidget() != nullptr) {
        // The timer is restarted rather than the change dropped, so the check runs once the modal
        // box closes.
        m_settle.start();
        return;
    }
    watchFile();
    const FileVersion& known = document.diskVersion();
    if (!known.known() || known.stampStillHolds(document.path())) {
        return;
    }
    const FileVersion now = FileVersion::onDisk(document.path());
    if (now.sameContent(known)) {
        document.setDiskVersion(now); // touched, or copied over with the same bytes
        return;
    }
    // The same change seen again, e.g. after Keep This Version, is not reported twice.
    if (now.sameContent(m_told)) {
        return;
    }
    m_told = now;
    const QString name = fileName(document.path());
    if (now.state == FileVersion::State::Missing) {
        m_app.notes().tell(
            tr("%1 is no longer on disk. It stays open here, and a save writes it again.").arg(name));
        return;
    }
    // Reading again would discard the author's unsaved changes, so the author only gets a note.
    if (document.isModified()) {
        m_app.notes().tell(
            tr("%1 was changed by another program. A save will ask before writing over it.").arg(name));
        return;
    }
    m_asking = true;
    const int answer = m_app.dialogs().AskChoice(
        tr("%1 was changed by another program. Read it again?  The editor still shows it as it was before.")
            .arg(name),
        tr("File Changed on Disk"), {tr("&Read Again"), tr("&Keep This Version")});
    m_asking = false;
    // Answer 0 is Read Again; any other answer leaves the document as it is, with m_told already
    // set to this version.
    if (answer == 0) {
        readAgain();
    }
}

void DatabaseFileWatch::readAgain() {
    PuzzleDocument& document = m_app.document();
    // Something may have changed while the question waited.
    if (document.isModified()) {
        return;
    }
    const std::string path = document.path();
    FileVersion version;
    if (const auto loaded = LoadDatabase(m_app.dialogs(), path, &version)) {
        const std::int16_t shown = document.currentPuzzle();
        // Afterwards the puzzle that was shown is shown again when it still exists; shown 5 with a
        // new count of 3 skips this, and puzzle 1 is not asked for.
        document.open(*loaded, path);
        document.setDiskVersion(version);
        if (shown > 1 && shown <= document.puzzleCount()) {
            document.showPuzzle(shown, true);
        }
    }
}

} // namespace quorbix
