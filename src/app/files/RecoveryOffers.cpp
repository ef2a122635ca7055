#include "app/files/RecoveryOffers.h"

#include "app/files/DatabaseCommands.h"
#include "app/files/DiskChanges.h"
#include "app/shell/EditorApp.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <variant>

namespace quorbix {
namespace {

// "14:32" for a copy of today, with its date before it for an older one.
QString whenWritten(const QDateTime& written) {
    const QDateTime local = written.toLocalTime();
    const QString time = local.time().toString(QStringLiteral("HH:mm"));
    if (local.date() == QDate::currentDate()) {
        return time;
    }
    return QLocale().toString(local.date(), QLocale::ShortFormat) + u' ' + time;
}

} // namespace

void RecoveryOffers::offerWhenShown(EditorApp& app, DatabaseCommands& commands) {
    QTimer::singleShot(0, &app.document(),
                       [&app, &commands] { RecoveryOffers(app, commands).offerAtStart(); });
}

void RecoveryOffers::offerAtStart() {
    RecoveryKeeper& keeper = m_app.recovery();
    for (LeftCopy& left : keeper.leftCopies()) {
        if (keeper.wasOffered(left.path())) {
            continue;
        }
        keeper.noteOffered(left.path());
        const auto read = left.read();
        if (const auto* reason = std::get_if<QString>(&read)) {
            const std::string aside = left.setAside();
            m_app.dialogs().MsgBox(
                tr("A recovery copy of unsaved changes could not be read: %1.\r\n\r\nIt has been "
                   "set aside as %2 and will not be offered again.")
                    .arg(*reason, QString::fromStdString(aside)),
                MsgBoxStyle::Exclamation, tr("Recover Unsaved Changes"));
            continue;
        }
        offer(left, std::get<ReadCopy>(read));
    }
}

void RecoveryOffers::offerFor(const std::string& path) {
    RecoveryKeeper& keeper = m_app.recovery();
    for (LeftCopy& left : keeper.leftCopies()) {
        // A copy that cannot be read is reported at the next start, with all the others.
        const auto read = left.read();
        const auto* found = std::get_if<ReadCopy>(&read);
        if (found != nullptr && isSameFile(found->copy.databasePath, path)) {
            keeper.noteOffered(left.path());
            offer(left, *found);
        }
    }
}

void RecoveryOffers::offer(LeftCopy& left, const ReadCopy& found) {
    const std::string& path = found.copy.databasePath;
    const FileVersion onDisk = FileVersion::onDisk(path);
    // Killed after the file was written but before the copy went: nothing to give back.
    if (FileVersion::ofBytes(found.copy.bytes, onDisk.stamp).sameContent(onDisk)) {
        left.discard();
        return;
    }
    // Killed between keeping a recovered copy as its own and removing the old one: the changes are
    // open here already, and go once this editor's own copy holds them.
    const PuzzleDocument& document = m_app.document();
    if (document.isOpen() && isSameFile(document.path(), path) &&
        document.bytesAsSaved() == found.copy.bytes && m_app.recovery().keepNow()) {
        left.discard();
        return;
    }
    const bool missing = onDisk.state == FileVersion::State::Missing;
    const QString fullPath = QString::fromStdString(path);
    const QString where = missing ? tr("%1 no longer exists: Recover asks where to save them.").arg(fullPath)
                                  : tr("The puzzle database is %1.").arg(fullPath);
    enum Answer { Recover, Discard, NotNow };
    const int answer = m_app.dialogs().AskChoice(
        tr("Unsaved changes to %1 from %2 were found. Recover them?")
                .arg(QFileInfo(fullPath).fileName(), whenWritten(found.copy.written)) +
            QStringLiteral("\r\n\r\n") + where,
        tr("Recover Unsaved Changes"), {tr("&Recover"), tr("&Discard"), tr("&Not Now")});
    if (answer == Recover) {
        recover(left, found, missing);
    } else if (answer == Discard) {
        left.discard();
    }
}

void RecoveryOffers::recover(LeftCopy& left, const ReadCopy& found, bool databaseMissing) {
    if (!m_commands.saveBeforeLeaving(tr("recover the unsaved changes"), tr("&Recover Anyway"),
                                      tr("Recover Unsaved Changes"))) {
        return;
    }
    PuzzleDocument& document = m_app.document();
    document.recover(found.database, found.copy.databasePath);
    document.setDiskVersion(found.copy.base);
    // This editor's own copy first, then the old one goes: a crash in between loses nothing.
    if (m_app.recovery().keepNow()) {
        left.discard();
    }
    if (databaseMissing) {
        m_commands.saveAs();
    }
}

} // namespace quorbix
