#pragma once
// The user's dialogs as Qt shows them: message boxes, the input box and the file dialog.

#include "database/UserDialogs.h"

#include <QStringList>

#include <string>
#include <string_view>

class QFileDialog;
class QMessageBox;

namespace quorbix {

class QtUserDialogs : public UserDialogs {
public:
    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string ShowOpen(const FileDialogSetup& setup) override;
    std::size_t AskChoice(const std::string& text, const std::string& title,
                          const std::vector<std::string>& answers) override;
};

// The set-up steps on their own, so that they can be checked without a modal loop.
void setUpMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title);
// 1 OK, 6 Yes, 7 No for the button the user chose (Escape and the close box choose No).
int msgBoxAnswer(const QMessageBox& box);
void setUpChoiceBox(QMessageBox& box, const std::string& text, const std::string& title,
                    const std::vector<std::string>& answers);
// The index of the answer chosen in a box set up by setUpChoiceBox.
std::size_t choiceAnswer(const QMessageBox& box);
void setUpFileDialog(QFileDialog& dialog, const FileDialogSetup& setup);
// "Description|pattern|..." as Qt name filters; the Windows "*.*" means every file, "*" here.
QStringList nameFiltersOf(std::string_view filter);

} // namespace quorbix
