/*
 * Turns the results of reading and writing database files into what the user is shown.
 * LoadDatabase reads the file, puts readFailureText in a Notice box when the file is turned away,
 * and otherwise records the version the file had. SaveDatabase shows problemReport when
 * needsProblemReport calls for it, then writes. On failure it reports the reason together with
 * fileLeftText's account of the file. Neither function changes the document; callers adopt what
 * comes back.
 */
#include "app/files/DatabaseStorage.h"

#include "app/dialogs/UserDialogs.h"

#include <QCoreApplication>

#include <variant>

namespace quorbix {
namespace {

// Q_DECLARE_TR_FUNCTIONS gives these free functions a static tr() under the DatabaseStorage
// context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DatabaseStorage)
};

QString quoted(const std::string& path) {
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(path));
}

} // namespace

QString readFailureText(const std::string& path, const ReadFailure& failure) {
    // With no rejection the file could not be read at all, and the read error itself is the reason
    // shown.
    if (!failure.rejection) {
        return Words::tr("%1 could not be read: %2.").arg(quoted(path), QString::fromStdString(failure.unreadable));
    }
    const QString detail = QString::fromStdString(failure.rejection->detail);
    // Only the Damaged and TooManyPuzzles texts use detail.
    switch (failure.rejection->kind) {
    case Rejection::Kind::NotPuzzleDatabase:
        return Words::tr("%1 does not appear to be a Quorbix Puzzle Database.").arg(quoted(path));
    case Rejection::Kind::TooNew:
        return Words::tr("%1 is too new a puzzle database for this version of the puzzle editor.  Check the Velmora "
                         "web site for an updated version of the Quorbix Puzzle Editor.")
            .arg(quoted(path));
    case Rejection::Kind::Damaged:
        return Words::tr("%1 is damaged or cut short: %2.").arg(quoted(path), detail);
    case Rejection::Kind::TooManyPuzzles:
        // The two-argument arg fills %1 and %2; the chained arg then fills the lowest placeholder
        // left, %3, with kStoreSlots.
        return Words::tr("%1 holds %2, more than the %3 that the puzzle editor can hold.")
            .arg(quoted(path), detail)
            .arg(kStoreSlots);
    }
    // Reached only for a kind outside the named ones, since each case returns.
    return quoted(path);
}

QString problemReport(const std::string& path, const DatabaseProblems& problems) {
    // CR LF, because message texts keep their line ends as given.
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = Words::tr("WARNING!  The following problems were found with the puzzle database %1:")
                       .arg(quoted(path)) +
                   lineEnd + lineEnd;
    // Each count appears only when above zero, singular for exactly one: blank 3 gives "3 puzzles
    // are blank.", blank 1 gives "1 puzzle is blank.".
    if (problems.blank > 0) {
        text += (problems.blank == 1 ? Words::tr("1 puzzle is blank.")
                                     : Words::tr("%1 puzzles are blank.").arg(problems.blank)) +
                lineEnd;
    }
    if (problems.missingCategory > 0) {
        text += (problems.missingCategory == 1
                     ? Words::tr("1 puzzle is missing a category.")
                     : Words::tr("%1 puzzles are missing categories.").arg(problems.missingCategory)) +
                lineEnd;
    }
    // The extra line end leaves a blank line before the closing sentence.
    return text + lineEnd +
           Words::tr("These problems need to be fixed before the puzzle database is used with Quorbix.");
}

QString fileLeftText(const WriteFailure& failure) {
    switch (failure.left) {
    case FileLeft::Absent:
        return Words::tr("No file was written.");
    case FileLeft::Unchanged:
        return Words::tr("The previous file was left unchanged.");
    case FileLeft::Existing:
        return Words::tr("The file already there was left unchanged.");
    case FileLeft::Restored:
        return Words::tr("Its folder takes no new files, so the file was being written over in place; its previous "
                         "contents have been written back, so it is as it was before.");
    case FileLeft::Damaged:
        return Words::tr("Its folder takes no new files, so the file was being written over in place, and its "
                         "previous contents could not be written back (%1): the file is now damaged.")
            .arg(QString::fromStdString(failure.restoreReason));
    }
    // Empty for a value outside the enum, since every named state returns.
    return {};
}

std::optional<DecodedDatabase> LoadDatabase(UserDialogs& dialogs, const std::string& path,
                                            FileVersion* version) {
    FileRead bytes;
    // Besides decoding, the read fills bytes with the raw file contents and its stamp, which serve
    // only to build the version.
    auto read = readDatabaseFile(path, &bytes);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        dialogs.MsgBox(readFailureText(path, *failure), MsgBoxStyle::Critical, Words::tr("Notice"));
        return std::nullopt;
    }
    // The version is built from the same bytes that were decoded, so a later comparison with the
    // disk sees what this load saw.
    if (version != nullptr) {
        *version = FileVersion::ofBytes(bytes.bytes, bytes.stamp);
    }
    // Safe to take the DecodedDatabase alternative here because the ReadFailure case has already
    // returned.
    return std::get<DecodedDatabase>(std::move(read));
}

SaveOutcome SaveDatabase(UserDialogs& dialogs, const PuzzleDatabase& database, SaveMode mode,
                         const BeforeWritingInPlace& beforeWritingInPlace) {
    if (!database.isOpen()) {
        return SaveOutcome::NothingOpen;
    }
    // The warning does not stop the save: once the box is dismissed, the write goes on.
    const DatabaseProblems problems = countProblems(database);
    if (needsProblemReport(problems, database.puzzleCount())) {
        dialogs.MsgBox(problemReport(database.DatabasePath, problems), MsgBoxStyle::Exclamation,
                       Words::tr("Warning"));
    }
    // beforeWritingInPlace is passed through unchanged; the write decides whether it runs.
    if (const auto failure = writeDatabaseFile(database, mode, beforeWritingInPlace)) {
        // The path comes from the database being written, so a Save As names its new file.
        dialogs.MsgBox(Words::tr("The puzzle database could not be saved to \"%1\": %2.\r\n\r\n%3  The puzzles are "
                                 "still open in the editor.")
                           .arg(QString::fromStdString(database.DatabasePath),
                                QString::fromStdString(failure->reason),
                                fileLeftText(*failure)),
                       MsgBoxStyle::Critical, Words::tr("Notice"));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

} // namespace quorbix
