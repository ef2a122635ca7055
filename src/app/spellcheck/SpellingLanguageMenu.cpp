#include "app/spellcheck/SpellingLanguageMenu.h"

#include "app/shell/EditorApp.h"
#include "app/spellcheck/PersonalWordListDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(SpellingLanguageMenu)
};

void addWordListItem(QMenu& menu, EditorApp& app) {
    menu.addSeparator();
    QAction* words = menu.addAction(Words::tr("&Personal Word List..."));
    words->setObjectName(QStringLiteral("spellingWordList"));
    words->setToolTip(
        Words::tr("The words you added to the dictionary; one added by mistake can be removed"));
    QObject::connect(words, &QAction::triggered, &menu, [&app] {
        PersonalWordListDialog dialog(QApplication::activeWindow(), app);
        dialog.exec();
    });
}

void fillLanguages(QMenu& menu, EditorSpelling& spelling) {
    const auto installed = spelling.installed();
    if (installed.empty()) {
        QAction* none = menu.addAction(Words::tr("&No Dictionary Installed: Spelling Is Off"));
        none->setObjectName(QStringLiteral("spellingLanguageNone"));
        none->setEnabled(false);
        none->setToolTip(spelling.noDictionaryReason());
        return;
    }
    auto* group = new QActionGroup(&menu);
    int number = 0;
    for (const spelling::DictionaryFile& file : installed) {
        const QString language = QString::fromStdString(file.language);
        // Numbered for access keys: two languages may well begin alike (en_GB, en_US).
        ++number;
        QAction* item =
            menu.addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(language) : language);
        // Not an "mnu" name: these items are the machine's, not fixed parts of the menu bar.
        item->setObjectName(QStringLiteral("spellingLanguage_") + language);
        item->setCheckable(true);
        item->setChecked(file.language == spelling.language());
        item->setToolTip(QString::fromStdString(file.affix.string()));
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, &spelling,
                         [&spelling, language = file.language] { spelling.chooseLanguage(language); });
    }
}

void fillMenu(QMenu& menu, EditorApp& app) {
    menu.clear();
    fillLanguages(menu, app.spelling());
    addWordListItem(menu, app);
}

} // namespace

QMenu* addSpellingLanguageMenu(QMenu& edit, EditorApp& app) {
    edit.addSeparator()->setObjectName(QStringLiteral("mnuEditSep8"));
    QMenu* languages = edit.addMenu(Words::tr("&Spelling Language"));
    languages->setObjectName(QStringLiteral("mnuEditSpelling"));
    languages->menuAction()->setObjectName(QStringLiteral("mnuEditSpellingLanguage"));
    languages->menuAction()->setToolTip(
        Words::tr("The dictionary that checks the phrases on the board, and your own words"));
    languages->setToolTipsVisible(true);
    // Filled as it opens, not before: the dictionaries are looked for then, so one installed while the
    // editor runs shows up, and the editor's start does not wait for the search.
    QObject::connect(languages, &QMenu::aboutToShow, languages,
                     [languages, &app] { fillMenu(*languages, app); });
    return languages;
}

} // namespace quorbix
