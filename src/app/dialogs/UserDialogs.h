#pragma once
// Every message box, input box and file dialog of the editor goes through this interface, so that the
// commands talk to the user without knowing the toolkit's dialogs, and tests can script the answers.

#include <QSize>
#include <QString>
#include <QStringList>

namespace quorbix {

// The icon and buttons of a message box, numbered as the box's style always was.
enum class MsgBoxStyle {
    Critical = 16,          // critical icon, OK
    Question = 36,          // question icon, Yes and No, Yes the default
    Exclamation = 48,       // exclamation icon, OK
    Information = 64,       // information icon, OK
    QuestionDefaultNo = 292 // question icon, Yes and No, No the default
};

enum class MsgBoxAnswer { OK = 1, Yes = 6, No = 7 };

struct FileDialogSetup {
    QString DialogTitle;
    QString Filter;              // "Description|pattern|Description|pattern"
    int FilterIndex = 1;         // 1-based
    QString InitialFolder;       // empty: the folder the dialog showed last
    QString InitialName;         // the file name the dialog starts with; empty for none
    bool MayNameNewFile = false; // true: the chosen file need not exist yet
    bool ChoosesFolder = false;  // true: a folder is chosen, not a file (the filter is not used)
    // A name typed without an extension gets the one of the filter chosen (its first pattern's).
    bool AddsFilterExtension = false;
};

// What the file dialog remembers between uses; the editor's settings keep it.
class FileDialogMemory {
public:
    virtual ~FileDialogMemory() = default;
    virtual QString fileDialogFolder() const = 0;
    virtual void setFileDialogFolder(const QString& folder) = 0;
    virtual QSize fileDialogSize() const = 0;
    virtual void setFileDialogSize(const QSize& size) = 0;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Texts keep their CR LF.
    virtual MsgBoxAnswer MsgBox(const QString& text, MsgBoxStyle style, const QString& title) = 0;
    // Returns "" when the user cancels.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Returns the chosen path, or "" when the user cancels.
    virtual QString ShowOpen(const FileDialogSetup& setup) = 0;
    // A question whose answers are not Yes and No: one button per answer, in order ("&" marks an
    // access key), `defaultAnswer` the default and the last the one Escape or the close box chooses.
    // Returns the index of the answer chosen.
    virtual int AskChoice(const QString& text, const QString& title, const QStringList& answers,
                          int defaultAnswer = 0) = 0;
};

} // namespace quorbix
