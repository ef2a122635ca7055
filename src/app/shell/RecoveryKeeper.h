#pragma once
// Keeps a recovery copy of the open database while it has changes that are not saved: the bytes a save
// would write, in the user's recovery folder, at most a second behind the last change and written on
// a thread of its own. The copy goes when the database is saved, replaced or left unchanged, and when
// the program ends in order; a crash or a kill leaves it for the next start to offer back.

#include "app/recovery/RecoveryFolder.h"
#include "app/recovery/RecoveryWriter.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

namespace quorbix {

class AuthorNotes;
class PuzzleDocument;
struct PuzzleDatabase;

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // How long after a change the copy is written at the latest, while changes go on.
    static constexpr int kDelayMs = 1000;

    RecoveryKeeper(PuzzleDocument& document, AuthorNotes& notes,
                   const QString& folder = RecoveryFolder::defaultPath());
    ~RecoveryKeeper() override;

    // False when the folder cannot keep copies; the author is told why once the database first changes.
    bool isOn() const { return m_folder != nullptr; }
    QString folderPath() const { return m_folderPath; }

    // Writes the copy of the document as it stands now, on this thread: for the moments that must not go
    // on before it is on disk. True once it is there.
    bool keepNow();
    // keepNow when there are changes that no copy holds yet: before a save, which a kill could cut
    // short before its file is whole.
    void keepPending();
    // The same for a database about to be written over in place, whose file a crash from now on could
    // leave half written: the copy names that file and holds what is about to go into it.
    void keepBeforeWritingInPlace(const PuzzleDatabase& database);
    // The program ends in order: the copy and this editor's session go.
    void endSession();

    // The copies of editors that no longer run (none when recovery is off).
    std::vector<LeftCopy> leftCopies() const;
    // Copies offered once in this run (by their files), so that the start-up does not ask twice.
    void noteOffered(const std::string& copyPath) { m_offered.insert(copyPath); }
    bool wasOffered(const std::string& copyPath) const { return m_offered.count(copyPath) != 0; }

private:
    void documentChanged();
    void writeCopy();
    // The copy of the database about to be written, or of the document as it stands.
    RecoveryCopy copyOf(const PuzzleDatabase* database) const;
    void tellOff(const QString& reason);
    void written(const std::optional<QString>& failure);

    PuzzleDocument& m_document;
    AuthorNotes& m_notes;
    QString m_folderPath;
    QString m_offReason;
    std::unique_ptr<RecoveryFolder> m_folder;
    std::unique_ptr<RecoveryWriter> m_writer;
    QTimer m_timer;
    bool m_kept = false; // a copy was asked for since the last removal
    bool m_toldOff = false;
    bool m_failing = false;
    std::set<std::string> m_offered;
};

} // namespace quorbix
