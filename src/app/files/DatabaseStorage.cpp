#include "app/files/DatabaseStorage.h"

#include "app/dialogs/UserDialogs.h"

#include <QCoreApplication>

#include <variant>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(DatabaseStorage)
};

} // namespace

std::optional<DecodedDatabase> LoadDatabase(UserDialogs& dialogs, const std::string& path) {
    auto read = readDatabaseFile(path);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        dialogs.MsgBox(QString::fromStdString(failure->message), MsgBoxStyle::Critical, Words::tr("Notice"));
        return std::nullopt;
    }
    return std::get<DecodedDatabase>(std::move(read));
}

SaveOutcome SaveDatabase(UserDialogs& dialogs, const PuzzleDatabase& database, SaveMode mode) {
    if (!database.isOpen()) {
        return SaveOutcome::NothingOpen;
    }
    const DatabaseProblems problems = countProblems(database);
    if (needsProblemReport(problems, database.puzzleCount())) {
        dialogs.MsgBox(QString::fromStdString(problemReport(database.DatabasePath, problems)),
                       MsgBoxStyle::Exclamation, Words::tr("Warning"));
    }
    if (const auto failure = writeDatabaseFile(database, mode)) {
        dialogs.MsgBox(Words::tr("The puzzle database could not be saved to \"%1\": %2.\r\n\r\n%3  The puzzles are "
                                 "still open in the editor.")
                           .arg(QString::fromStdString(database.DatabasePath),
                                QString::fromStdString(failure->reason),
                                QString::fromStdString(fileLeftSentence(*failure))),
                       MsgBoxStyle::Critical, Words::tr("Notice"));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

} // namespace quorbix
