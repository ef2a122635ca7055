/*
 * Keeps each remembered value under its own key in one QSettings store: either the user's store
 * for the program or an INI file the caller names. A key never set reads back empty, as an empty
 * string, a null size or an empty list. The recent-database list is kept newest first and cut to
 * its length on each addition.
 */
#include "app/shell/EditorSettings.h"

#include "QuorbixVersion.h"

namespace quorbix {
namespace {

const QString kFileDialogFolder = QStringLiteral("FileDialog/folder");
const QString kFileDialogSize = QStringLiteral("FileDialog/size");
const QString kPuzzleListGeometry = QStringLiteral("PuzzleList/geometry");
const QString kOtherPacksFolder = QStringLiteral("PuzzleList/otherPacksFolder");
const QString kSpellingLanguage = QStringLiteral("spelling/language");
const QString kRecentDatabases = QStringLiteral("RecentDatabases/files");
// addRecentDatabase keeps only this many paths.
constexpr qsizetype kRecentDatabaseCount = 8;

} // namespace

// Both the organisation name and the application name are the program's name, and QSettings places
// its file by them.
EditorSettings::EditorSettings()
    : m_settings(QString::fromUtf8(kProgramName), QString::fromUtf8(kProgramName)) {}

EditorSettings::EditorSettings(const QString& iniFile) : m_settings(iniFile, QSettings::IniFormat) {}

QString EditorSettings::fileDialogFolder() const {
    return m_settings.value(kFileDialogFolder).toString();
}

void EditorSettings::setFileDialogFolder(const QString& folder) {
    m_settings.setValue(kFileDialogFolder, folder);
}

QSize EditorSettings::fileDialogSize() const {
    return m_settings.value(kFileDialogSize).toSize();
}

void EditorSettings::setFileDialogSize(const QSize& size) {
    m_settings.setValue(kFileDialogSize, size);
}

QByteArray EditorSettings::puzzleListGeometry() const {
    return m_settings.value(kPuzzleListGeometry).toByteArray();
}

void EditorSettings::setPuzzleListGeometry(const QByteArray& geometry) {
    m_settings.setValue(kPuzzleListGeometry, geometry);
}

QStringList EditorSettings::recentDatabases() const {
    return m_settings.value(kRecentDatabases).toStringList();
}

void EditorSettings::addRecentDatabase(const QString& path) {
    QStringList files = recentDatabases();
    // Taking the path out before putting it first keeps each file once: adding b to [a, b, c]
    // gives [b, a, c].
    files.removeAll(path);
    files.prepend(path);
    // With eight held and a new one added, there are nine, and mid keeps the first eight, so the
    // oldest goes.
    m_settings.setValue(kRecentDatabases, files.mid(0, kRecentDatabaseCount));
}

void EditorSettings::removeRecentDatabase(const QString& path) {
    QStringList files = recentDatabases();
    files.removeAll(path);
    m_settings.setValue(kRecentDatabases, files);
}

QString EditorSettings::otherPacksFolder() const {
    return m_settings.value(kOtherPacksFolder).toString();
}

void EditorSettings::setOtherPacksFolder(const QString& folder) {
    m_settings.setValue(kOtherPacksFolder, folder);
}

std::string EditorSettings::spellingLanguage() const {
    return m_settings.value(kSpellingLanguage).toString().toStdString();
}

void EditorSettings::setSpellingLanguage(const std::string& language) {
    m_settings.setValue(kSpellingLanguage, QString::fromStdString(language));
}

} // namespace quorbix
