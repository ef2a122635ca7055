/*
 * Turns the program's message, choice, input and file requests into Qt dialogs. Each public method
 * builds its dialog on the stack, parented to the active window. It configures the dialog through
 * a free set-up function, runs it modally, and reads the result through a matching answer
 * function, which also work on a dialog that is never shown. Message-box styles are a packed
 * number: low bits pick the buttons, higher bits the icon, and one bit makes the second button the
 * default. The file dialog reads and stores its size and last folder in the FileDialogMemory it
 * was given.
 */
#include "app/dialogs/QtUserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeView>

namespace quorbix {
namespace {

// The parts of a message box style number.
constexpr int kButtonsMask = 0x7;
// The button bits equal to 4 give Yes and No; every other value gives OK alone.
constexpr int kYesNoButtons = 4;
constexpr int kIconMask = 0x70;
// The question icon's value, which has no MsgBoxStyle name used here.
constexpr int kQuestionIcon = 32;
// When set, No rather than Yes is the default button.
constexpr int kSecondButtonDefault = 256;

// A whole board's worth of text: the phrase prompt shows it without scrolling.
constexpr int kInputBoxCharacters = 52;
// Dynamic property on each choice button that holds the answer's index.
const char* const kAnswerIndex = "answerIndex";

// Messages are written with "\r\n" line ends; a plain "\n" keeps Qt from showing stray breaks.
QString displayText(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Only the icon bits count; for example, a style of 36 (32 | 4) masks to 32, which gives the
// question icon. Unknown icon bits give no icon.
QMessageBox::Icon iconOf(int style) {
    switch (style & kIconMask) {
    case static_cast<int>(MsgBoxStyle::Critical):
        return QMessageBox::Critical;
    case kQuestionIcon:
        return QMessageBox::Question;
    case static_cast<int>(MsgBoxStyle::Exclamation):
        return QMessageBox::Warning;
    case static_cast<int>(MsgBoxStyle::Information):
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void setUpMessageBox(QMessageBox& box, const QString& text, MsgBoxStyle boxStyle, const QString& title) {
    const int style = static_cast<int>(boxStyle);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(iconOf(style));
    if ((style & kButtonsMask) == kYesNoButtons) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & kSecondButtonDefault) != 0 ? QMessageBox::No : QMessageBox::Yes);
        // Escape and the close box choose No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // An address or a path in a message can be copied out of it: selected with the mouse, or with
    // the keyboard once Tab has gone from the default button on to the text.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The label showing the message is found by matching its text. It gets keyboard focus and
    // comes after the default button in tab order.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setFocusPolicy(Qt::StrongFocus);
            QWidget::setTabOrder(box.defaultButton(), label);
        }
    }
}

MsgBoxAnswer msgBoxAnswer(const QMessageBox& box) {
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgBoxAnswer::Yes;
    case QMessageBox::No:
        return MsgBoxAnswer::No;
    default:
        // Every other button, including OK, reads as OK.
        return MsgBoxAnswer::OK;
    }
}

// For example, "Puzzle Databases (*.pdb)|*.pdb|All Files (*.*)|*.*" gives "Puzzle Databases
// (*.pdb)" and "All Files (*)". A final description with no pattern after it is dropped.
QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Semicolon-separated patterns become space-separated ones; for example, "*.pdb;*.prc"
        // becomes "*.pdb *.prc".
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed();
        }
        // Qt reads the patterns from the last parentheses, so the description's own "(*.pdb)" is replaced.
        QString description = parts[i].trimmed();
        // The index must be above 0, so a description that begins with "(" is kept whole.
        if (description.endsWith(u')') && description.lastIndexOf(u'(') > 0) {
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

void setUpChoiceBox(QMessageBox& box, const QString& text, const QString& title, const QStringList& answers,
                    int defaultAnswer) {
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(QMessageBox::Question);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool last = i + 1 == answers.size();
        // The first answer accepts and the last rejects; any between are destructive. A single
        // answer takes the accept role and is also the escape button.
        QPushButton* button = box.addButton(answers[i], i == 0 ? QMessageBox::AcceptRole
                                                        : last ? QMessageBox::RejectRole
                                                               : QMessageBox::DestructiveRole);
        button->setProperty(kAnswerIndex, static_cast<int>(i));
        if (i == defaultAnswer) {
            box.setDefaultButton(button);
        }
        if (last) {
            box.setEscapeButton(button);
        }
    }
}

int choiceAnswer(const QMessageBox& box) {
    // With no clicked button, the escape button, which is the last answer, stands for the choice;
    // with neither, the answer is 0.
    const QAbstractButton* chosen = box.clickedButton() != nullptr ? box.clickedButton() : box.escapeButton();
    return chosen != nullptr ? chosen->property(kAnswerIndex).toInt() : 0;
}

void setUpInputBox(QInputDialog& dialog, const QString& prompt, const QString& title,
                   const QString& defaultText) {
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true); // prompts run to several sentences
    }
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        // Qt sizes the field for 17 "x"; capitals, as the board shows them, are what it mostly holds.
        const QFontMetrics metrics = field->fontMetrics();
        // Whatever the size hint holds beyond the width of 17 "x" characters is taken as the
        // frame. The field is then made wide enough for 52 "N" characters plus that frame.
        const int frame = field->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
        field->setMinimumWidth(metrics.horizontalAdvance(QString(kInputBoxCharacters, u'N')) + frame);
    }
}

QSize roomyFileDialogSize(const QFileDialog& dialog) {
    // The side bar, a long name, "999.9 KiB", a type such as "Palm Database" and a date with its time.
    const QFontMetrics metrics(dialog.font());
    const int width =
        metrics.horizontalAdvance(QStringLiteral("Documents ")) +
        metrics.horizontalAdvance(QString(32, u'n')) +
        metrics.horizontalAdvance(QStringLiteral("999.9 KiB  Palm Database  12/31/26 12:59 PM")) +
        metrics.averageCharWidth() * 16;
    const int height = metrics.lineSpacing() * 30;
    // Never smaller than the dialog's own minimum.
    return QSize(width, height).expandedTo(dialog.minimumSizeHint());
}

void setUpFileDialog(QFileDialog& dialog, const FileDialogSetup& setup) {
    dialog.setWindowTitle(setup.DialogTitle);
    if (setup.ChoosesFolder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else if (setup.MayNameNewFile) {
        // A save form lets the user type a new name; whoever asked decides about an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog does not ask about overwriting; the caller decides.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = nameFiltersOf(setup.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; an index out of range leaves Qt's choice.
    if (setup.FilterIndex >= 1 && setup.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[setup.FilterIndex - 1]);
    }
    if (!setup.InitialFolder.isEmpty()) {
        dialog.setDirectory(setup.InitialFolder);
    }
    if (!setup.InitialName.isEmpty()) {
        dialog.selectFile(setup.InitialName);
    }
    if (setup.AddsFilterExtension) {
        // Follows the filter the user picks, so that a bare name takes the extension that filter shows.
        const auto suffixOf = [](const QString& nameFilter) {
            // The suffix is the extension in the first "*.ext" pattern; "Puzzle Databases (*.pdb)"
            // gives "pdb". "All Files (*)" gives an empty suffix, so no extension is added.
            static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
            return firstPattern.match(nameFilter).captured(1);
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        // The dialog is the connection's context, so the handler is disconnected when the dialog
        // is destroyed.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& nameFilter) {
                             dialog.setDefaultSuffix(suffixOf(nameFilter));
                         });
    }
}

MsgBoxAnswer QtUserDialogs::MsgBox(const QString& text, MsgBoxStyle style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    setUpMessageBox(box, text, style, title);
    box.exec();
    return msgBoxAnswer(box);
}

QString QtUserDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    setUpInputBox(dialog, prompt, title, defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        // A cancelled box returns an empty string, the same as an accepted empty field.
        return {};
    }
    return dialog.textValue();
}

QString QtUserDialogs::ShowOpen(const FileDialogSetup& setup) {
    QFileDialog dialog(QApplication::activeWindow());
    setUpFileDialog(dialog, setup);
    // Without an initial folder, the remembered one is used while it still exists as a folder, and
    // the Documents folder otherwise.
    if (setup.InitialFolder.isEmpty()) {
        const QString remembered = m_memory.fileDialogFolder();
        dialog.setDirectory(!remembered.isEmpty() && QFileInfo(remembered).isDir()
                                ? remembered
                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    const QSize remembered = m_memory.fileDialogSize();
    // A remembered size is never shrunk below the dialog's minimum; with none remembered, the
    // computed roomy size is used.
    dialog.resize(remembered.isValid() ? remembered.expandedTo(dialog.minimumSizeHint())
                                       : roomyFileDialogSize(dialog));
    if (auto* list = dialog.findChild<QTreeView*>()) {
        // Qt sizes the columns for short texts; the list fits its size, type and date, the name the rest.
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        // The name column takes the spare width; every other column fits its contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The size is remembered even when the dialog is cancelled.
    m_memory.setFileDialogSize(dialog.size());
    if (!chosen) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    // Remembers the chosen folder itself, or the folder that holds the chosen file.
    m_memory.setFileDialogFolder(setup.ChoosesFolder ? path : QFileInfo(path).absolutePath());
    return path;
}

int QtUserDialogs::AskChoice(const QString& text, const QString& title, const QStringList& answers,
                             int defaultAnswer) {
    QMessageBox box(QApplication::activeWindow());
    // The answer is the index of the chosen button in answers.
    setUpChoiceBox(box, text, title, answers, defaultAnswer);
    box.exec();
    return choiceAnswer(box);
}

} // namespace quorbix
