#include "app/shell/EditorSettings.h"

#include "QuorbixVersion.h"

namespace quorbix {
namespace {

const QString kFileDialogFolder = QStringLiteral("FileDialog/folder");
const QString kFileDialogSize = QStringLiteral("FileDialog/size");
const QString kPuzzleListGeometry = QStringLiteral("PuzzleList/geometry");
const QString kSpellingLanguage = QStringLiteral("spelling/language");

} // namespace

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

std::string EditorSettings::spellingLanguage() const {
    return m_settings.value(kSpellingLanguage).toString().toStdString();
}

void EditorSettings::setSpellingLanguage(const std::string& language) {
    m_settings.setValue(kSpellingLanguage, QString::fromStdString(language));
}

} // namespace quorbix
