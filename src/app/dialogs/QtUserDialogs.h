#pragma once
// The user's dialogs as Qt shows them: message boxes, the input box and the file dialog. The file
// dialog keeps its size and its last folder between uses, in the memory it is given.

#include "app/dialogs/UserDialogs.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QFileDialog;
class QInputDialog;
class QMessageBox;

namespace quorbix {

class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(FileDialogMemory& memory) : m_memory(memory) {}

    MsgBoxAnswer MsgBox(const QString& text, MsgBoxStyle style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString ShowOpen(const FileDialogSetup& setup) override;
    int AskChoice(const QString& text, const QString& title, const QStringList& answers,
                  int defaultAnswer = 0) override;

private:
    FileDialogMemory& m_memory;
};

// The set-up steps on their own, so that they can be checked without a modal loop.
void setUpMessageBox(QMessageBox& box, const QString& text, MsgBoxStyle style, const QString& title);
// The answer for the button the user chose (Escape and the close box choose No).
MsgBoxAnswer msgBoxAnswer(const QMessageBox& box);
void setUpChoiceBox(QMessageBox& box, const QString& text, const QString& title, const QStringList& answers,
                    int defaultAnswer = 0);
// The index of the answer chosen in a box set up by setUpChoiceBox.
int choiceAnswer(const QMessageBox& box);
void setUpInputBox(QInputDialog& dialog, const QString& prompt, const QString& title,
                   const QString& defaultText);
void setUpFileDialog(QFileDialog& dialog, const FileDialogSetup& setup);
// "Description|pattern|..." as Qt name filters; the Windows "*.*" means every file, "*" here.
QStringList nameFiltersOf(const QString& filter);
// Wide enough for the file list's name, size, type and date columns in full, at the dialog's font.
QSize roomyFileDialogSize(const QFileDialog& dialog);

} // namespace quorbix
