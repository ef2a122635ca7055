#pragma once
// The user's dialogs as Qt shows them: message boxes, the input box and the file dialog. The file
// dialog keeps its size and its last folder between uses, in a settings file of its own.

#include "database/UserDialogs.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QSettings;

namespace quorbix {

class QtUserDialogs : public UserDialogs {
public:
    // `settingsFile`: where the file dialog's size and last folder are kept; empty for the user's own
    // settings of the editor.
    explicit QtUserDialogs(const QString& settingsFile = {});
    ~QtUserDialogs() override;
    QtUserDialogs(const QtUserDialogs&) = delete;
    QtUserDialogs& operator=(const QtUserDialogs&) = delete;

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string ShowOpen(const FileDialogSetup& setup) override;
    std::size_t AskChoice(const std::string& text, const std::string& title,
                          const std::vector<std::string>& answers) override;

private:
    std::unique_ptr<QSettings> m_settings;
};

// The set-up steps on their own, so that they can be checked without a modal loop.
void setUpMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title);
// 1 OK, 6 Yes, 7 No for the button the user chose (Escape and the close box choose No).
int msgBoxAnswer(const QMessageBox& box);
void setUpChoiceBox(QMessageBox& box, const std::string& text, const std::string& title,
                    const std::vector<std::string>& answers);
// The index of the answer chosen in a box set up by setUpChoiceBox.
std::size_t choiceAnswer(const QMessageBox& box);
void setUpInputBox(QInputDialog& dialog, const std::string& prompt, const std::string& title,
                   const std::string& defaultText);
void setUpFileDialog(QFileDialog& dialog, const FileDialogSetup& setup);
// "Description|pattern|..." as Qt name filters; the Windows "*.*" means every file, "*" here.
QStringList nameFiltersOf(std::string_view filter);
// Wide enough for the file list's name, size, type and date columns in full, at the dialog's font.
QSize roomyFileDialogSize(const QFileDialog& dialog);

} // namespace quorbix
