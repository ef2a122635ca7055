#pragma once
// What the editor remembers between runs, in one settings file named after the program:
// ~/.config/Quorbix Puzzle Editor/Quorbix Puzzle Editor.conf on Linux. Tests point it elsewhere with
// QSettings::setPath or give a file of their own.

#include "app/dialogs/UserDialogs.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <string>

namespace quorbix {

class EditorSettings : public FileDialogMemory {
public:
    // The user's settings of the editor.
    EditorSettings();
    // An INI file of the caller's.
    explicit EditorSettings(const QString& iniFile);

    QString fileName() const { return m_settings.fileName(); }

    QString fileDialogFolder() const override;
    void setFileDialogFolder(const QString& folder) override;
    QSize fileDialogSize() const override;
    void setFileDialogSize(const QSize& size) override;

    // The puzzle list's place and size, as QWidget::saveGeometry gives them; empty until it was shown.
    QByteArray puzzleListGeometry() const;
    void setPuzzleListGeometry(const QByteArray& geometry);

    // The database files opened or saved last, the latest first, at most eight.
    QStringList recentDatabases() const;
    // Puts the file at the head of the list, once, and lets the oldest beyond eight go.
    void addRecentDatabase(const QString& path);
    void removeRecentDatabase(const QString& path);

    // The folder of other packs the puzzle list last compared the database with; empty until then.
    QString otherPacksFolder() const;
    void setOtherPacksFolder(const QString& folder);

    // The dictionary chosen under Edit > Spelling Language, e.g. "en_US"; empty until one was chosen.
    std::string spellingLanguage() const;
    void setSpellingLanguage(const std::string& language);

private:
    QSettings m_settings;
};

} // namespace quorbix
