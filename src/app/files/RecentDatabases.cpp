/*
 * Builds the Recent Databases submenu from the list kept in the settings, and keeps that list fed.
 * The menu is rebuilt each time it is about to show, so it always follows the settings of that
 * moment; each item opens its path through DatabaseCommands once the file is found still there. A
 * pathChanged connection adds the document's absolute path whenever it gets a non-empty one.
 */
#include "app/files/RecentDatabases.h"

#include "app/files/DatabaseCommands.h"
#include "app/shell/EditorApp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace quorbix {
namespace {

// Gives these free functions tr() under the RecentDatabases context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RecentDatabases)
};

void openRecent(const QString& path, EditorApp& app, DatabaseCommands& commands) {
    // A path that is gone or is not a regular file is dropped from the settings before the user is
    // told, so the next showing leaves it out.
    if (!QFileInfo(path).isFile()) {
        app.settings().removeRecentDatabase(path);
        app.dialogs().MsgBox(
            Words::tr("The puzzle database \"%1\" is no longer there, so it has been taken off the list of "
                      "recent databases.")
                .arg(path),
            MsgBoxStyle::Information, Words::tr("Recent Databases"));
        return;
    }
    commands.openFile(path.toStdString());
}

void fillMenu(QMenu& menu, EditorApp& app, DatabaseCommands& commands) {
    // The old actions are cleared first, so rebuilding on each show does not pile items up;
    // clear() deletes those actions and their connections with them.
    menu.clear();
    const QStringList files = app.settings().recentDatabases();
    if (files.isEmpty()) {
        QAction* none = menu.addAction(Words::tr("&No Recent Databases"));
        none->setObjectName(QStringLiteral("recentDatabaseNone"));
        none->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString& path : files) {
        ++number;
        // Numbered for access keys; the list holds eight.
        QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
        item->setObjectName(QStringLiteral("recentDatabase_%1").arg(number));
        item->setToolTip(path);
        // The lambda keeps its own copy of the path.
        QObject::connect(item, &QAction::triggered, &menu,
                         [path, &app, &commands] { openRecent(path, app, commands); });
    }
}

} // namespace

QMenu* addRecentDatabasesMenu(QMenu& fileMenu, const QAction& after, EditorApp& app,
                              DatabaseCommands& commands) {
    auto* recent = new QMenu(Words::tr("&Recent Databases"), &fileMenu);
    recent->setObjectName(QStringLiteral("mnuFileRecent"));
    recent->menuAction()->setObjectName(QStringLiteral("mnuFileRecentDatabases"));
    recent->menuAction()->setToolTip(Words::tr("The databases opened or saved last"));
    recent->setToolTipsVisible(true);
    const QList<QAction*> items = fileMenu.actions();
    // indexOf gives -1 for an action not in the menu, so next becomes 0 and the submenu goes
    // first; after the last action, nullptr appends it at the end.
    const qsizetype next = items.indexOf(&after) + 1;
    fileMenu.insertMenu(next < items.size() ? items[next] : nullptr, recent);
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [recent, &app, &commands] { fillMenu(*recent, app, commands); });
    fillMenu(*recent, app, commands);

    PuzzleDocument& document = app.document();
    QObject::connect(&document, &PuzzleDocument::pathChanged, recent, [&app, &document] {
        // A document with no path yet adds nothing; the path is made absolute before it is stored.
        if (!document.path().empty()) {
            app.settings().addRecentDatabase(
                QFileInfo(QString::fromStdString(document.path())).absoluteFilePath());
        }
    });
    return recent;
}

} // namespace quorbix
