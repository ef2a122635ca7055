#include "app/shell/RecoveryKeeper.h"

#include "app/shell/AuthorNotes.h"
#include "app/shell/PuzzleDocument.h"

#include <QDateTime>

namespace quorbix {

RecoveryKeeper::RecoveryKeeper(PuzzleDocument& document, AuthorNotes& notes, const QString& folder)
    : m_document(document), m_notes(notes), m_folderPath(folder) {
    auto opened = RecoveryFolder::open(folder);
    if (auto* reason = std::get_if<QString>(&opened)) {
        m_offReason = *reason;
    } else {
        m_folder = std::get<std::unique_ptr<RecoveryFolder>>(std::move(opened));
        m_writer = std::make_unique<RecoveryWriter>(*m_folder, [this](const std::optional<QString>& failure) {
            // From the writer's thread to this one; dropped once the keeper is gone.
            QMetaObject::invokeMethod(
                this, [this, failure] { written(failure); }, Qt::QueuedConnection);
        });
    }
    // A timer that is not restarted by every change: the copy follows steady typing a second behind.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    QUndoStack& history = document.history();
    connect(&history, &QUndoStack::indexChanged, this, &RecoveryKeeper::documentChanged);
    connect(&history, &QUndoStack::cleanChanged, this, &RecoveryKeeper::documentChanged);
    connect(&document, &PuzzleDocument::boardChanged, this, &RecoveryKeeper::documentChanged);
    connect(&document, &PuzzleDocument::titleChanged, this, &RecoveryKeeper::documentChanged);
    connect(&document, &PuzzleDocument::pathChanged, this, &RecoveryKeeper::documentChanged);
    // A save of a database without changes may still have needed a copy, before writing in place.
    connect(&document, &PuzzleDocument::saved, this, &RecoveryKeeper::documentChanged);
}

RecoveryKeeper::~RecoveryKeeper() {
    // The writer's thread ends before the folder it writes to.
    m_writer.reset();
}

void RecoveryKeeper::documentChanged() {
    if (!m_document.isOpen() || !m_document.isModified()) {
        m_timer.stop();
        if (m_kept) {
            m_writer->remove();
            m_kept = false;
        }
        return;
    }
    if (!m_folder && !m_toldOff) {
        m_toldOff = true;
        tellOff(m_offReason);
    } else if (m_folder && !m_timer.isActive()) {
        m_timer.start();
    }
}

RecoveryCopy RecoveryKeeper::copyOf(const PuzzleDatabase* database) const {
    RecoveryCopy copy;
    copy.written = QDateTime::currentDateTimeUtc();
    if (database != nullptr) {
        copy.databasePath = database->DatabasePath;
        copy.bytes = encodeDatabase(database->Header, database->Puzzles);
        copy.base = database->DatabasePath == m_document.path() ? m_document.diskVersion() : FileVersion{};
    } else {
        copy.databasePath = m_document.path();
        copy.bytes = m_document.bytesAsSaved();
        copy.base = m_document.diskVersion();
    }
    return copy;
}

void RecoveryKeeper::writeCopy() {
    if (m_writer && m_document.isOpen() && m_document.isModified()) {
        m_writer->write(copyOf(nullptr));
        m_kept = true;
    }
}

bool RecoveryKeeper::keepNow() {
    m_timer.stop();
    if (!m_writer || !m_document.isOpen()) {
        return false;
    }
    const auto failure = m_writer->writeNow(copyOf(nullptr));
    m_kept = true;
    written(failure);
    return !failure;
}

void RecoveryKeeper::keepPending() {
    // The timer runs exactly while a change waits for its copy.
    if (m_timer.isActive()) {
        keepNow();
    }
}

void RecoveryKeeper::keepBeforeWritingInPlace(const PuzzleDatabase& database) {
    if (m_writer) {
        written(m_writer->writeNow(copyOf(&database)));
        m_kept = true;
    }
}

void RecoveryKeeper::endSession() {
    m_timer.stop();
    m_toldOff = true; // nothing more to say once the program ends
    if (m_writer) {
        m_writer->removeNow();
        m_writer.reset();
        m_folder->close();
        m_folder.reset();
        m_kept = false;
    }
}

std::vector<LeftCopy> RecoveryKeeper::leftCopies() const {
    return m_folder ? m_folder->leftCopies() : std::vector<LeftCopy>{};
}

void RecoveryKeeper::tellOff(const QString& reason) {
    // The reason first: the status bar may not show the whole note.
    m_notes.tell(
        tr("Recovery is off (%1): unsaved changes are not kept safe against a crash. Recovery copies "
           "go to %2.")
            .arg(reason, m_folderPath));
}

void RecoveryKeeper::written(const std::optional<QString>& failure) {
    if (failure && !m_failing) {
        tellOff(*failure);
    } else if (!failure && m_failing) {
        m_notes.tell(tr("Recovery is on again: unsaved changes are kept safe against a crash."));
    }
    m_failing = failure.has_value();
}

} // namespace quorbix
