/*
 * Implements the app's dialogs with Qt: message boxes, a choice box with any number of answers, a
 * one-line input box and a file dialog, each parented to the active window and run modally. Each
 * method builds its dialog on the stack, hands it to a free set-up function, runs exec, then reads
 * the answer back from the dialog. Style numbers pack the button set, the icon and the default
 * button into bit fields. The file dialog's size and last folder persist in QSettings between
 * uses.
 */
#include "app/QtUserDialogs.h"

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
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

namespace quorbix {
namespace {

// The parts of a message box style number.
constexpr int kButtonsMask = 0x7;
// Within the button bits, 4 is the Yes/No set; any other value gets a lone OK.
constexpr int kYesNoButtons = 4;
constexpr int kIconMask = 0x70;
constexpr int kQuestionIcon = 32;
// With Yes/No, this bit makes No the default: style 4 + 256 = 260 lets Enter answer No.
constexpr int kSecondButtonDefault = 256;

// A whole board's worth of text: the phrase prompt shows it without scrolling.
constexpr int kInputBoxCharacters = 52;
const QString kFileDialogSize = QStringLiteral("FileDialog/size");
const QString kFileDialogFolder = QStringLiteral("FileDialog/folder");
// Name of the dynamic property that holds each choice button's index in the answers list.
const char* const kAnswerIndex = "answerIndex";

QString displayText(const std::string& utf8) {
    // Messages are built with CR LF breaks; each pair becomes a single line break rather than two.
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon iconOf(int style) {
    // Only the icon bits decide; any value other than these four, or none, shows no icon.
    switch (style & kIconMask) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case kQuestionIcon:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void setUpMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title) {
    box.setWindowTitle(QString::fromStdString(title));
    // Plain text, so a file name containing < or & shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(iconOf(style));
    if ((style & kButtonsMask) == kYesNoButtons) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & kSecondButtonDefault) != 0 ? QMessageBox::No : QMessageBox::Yes);
        // Escape and the close box report the escape button as clicked, so they answer No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
}

int msgBoxAnswer(const QMessageBox& box) {
    // Any other button, or none clicked, counts as OK.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgBoxAnswer::Yes;
    case QMessageBox::No:
        return MsgBoxAnswer::No;
    default:
        return MsgBoxAnswer::OK;
    }
}

QStringList nameFiltersOf(std::string_view filter) {
    const QStringList parts =
        QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split(u'|');
    QStringList filters;
    // Parts are taken in pairs, so a trailing description without patterns is dropped. "Puzzle
    // Lists (*.csv)|*.csv;*.txt" gives "Puzzle Lists (*.csv *.txt)", and "All Files (*.*)|*.*"
    // gives "All Files (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed();
        }
        // Qt reads the patterns from the last parentheses, so the description's own "(*.pdb)" is replaced.
        QString description = parts[i].trimmed();
        // The check is > 0, so a description that begins with "(" is kept whole.
        if (description.endsWith(u')') && description.lastIndexOf(u'(') > 0) {
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

void setUpChoiceBox(QMessageBox& box, const std::string& text, const std::string& title,
                    const std::vector<std::string>& answers) {
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(QMessageBox::Question);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The first answer accepts and is the default, the last rejects and takes Escape, and
        // those between get the destructive role. A single answer gets the accept role and is both
        // default and escape button.
        const bool last = i + 1 == answers.size();
        QPushButton* button =
            box.addButton(QString::fromStdString(answers[i]), i == 0 ? QMessageBox::AcceptRole
                                                              : last ? QMessageBox::RejectRole
                                                                     : QMessageBox::DestructiveRole);
        button->setProperty(kAnswerIndex, static_cast<qulonglong>(i));
        if (i == 0) {
            box.setDefaultButton(button);
        }
        if (last) {
            box.setEscapeButton(button);
        }
    }
}

std::size_t choiceAnswer(const QMessageBox& box) {
    // With nothing clicked, the escape button counts, so closing the box gives the last answer;
    // with no answers at all, 0.
    const QAbstractButton* chosen = box.clickedButton() != nullptr ? box.clickedButton() : box.escapeButton();
    return chosen != nullptr ? static_cast<std::size_t>(chosen->property(kAnswerIndex).toULongLong()) : 0;
}

void setUpInputBox(QInputDialog& dialog, const std::string& prompt, const std::string& title,
                   const std::string& defaultText) {
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true); // prompts run to several sentences
    }
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        // Qt sizes the field for 17 "x"; capitals, as the board shows them, are what it mostly holds.
        const QFontMetrics metrics = field->fontMetrics();
        // The frame is the hint's width minus the 17 "x" Qt sized for, so the border and margins
        // carry over to the wider field.
        const int frame = field->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
        // The minimum width is that of kInputBoxCharacters capital N, plus the frame.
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
    dialog.setWindowTitle(QString::fromStdString(setup.DialogTitle));
    if (setup.MayNameNewFile) {
        // A save form lets the user type a new name; whoever asked decides about an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = nameFiltersOf(setup.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; a value out of range leaves Qt's first filter selected.
    if (setup.FilterIndex >= 1 && setup.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[setup.FilterIndex - 1]);
    }
    if (!setup.InitialFolder.empty()) {
        dialog.setDirectory(QString::fromStdString(setup.InitialFolder));
    }
    if (setup.AddsFilterExtension) {
        // Follows the filter the user picks, so that a bare name takes the extension that filter shows.
        const auto suffixOf = [](const QString& nameFilter) {
            // Takes the first "*.ext" in the filter: "JSON Files (*.json)" gives "json", while
            // "All Files (*)" gives an empty suffix, so nothing is added.
            static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
            return firstPattern.match(nameFilter).captured(1);
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& nameFilter) {
                             dialog.setDefaultSuffix(suffixOf(nameFilter));
                         });
    }
}

// An empty settingsFile uses the per-user INI store under the editor's names; otherwise the given
// file, in INI form.
QtUserDialogs::QtUserDialogs(const QString& settingsFile)
    : m_settings(settingsFile.isEmpty() ? std::make_unique<QSettings>(
                                              QSettings::IniFormat, QSettings::UserScope,
                                              QStringLiteral("quorbix"), QStringLiteral("quorbix-editor"))
                                        : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {}

QtUserDialogs::~QtUserDialogs() = default;

int QtUserDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    setUpMessageBox(box, text, style, title);
    box.exec();
    return msgBoxAnswer(box);
}

std::string QtUserDialogs::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    setUpInputBox(dialog, prompt, title, defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        // Cancel and an accepted empty field both return an empty string, which callers treat as
        // no answer.
        return {};
    }
    return dialog.textValue().toStdString();
}

std::string QtUserDialogs::ShowOpen(const FileDialogSetup& setup) {
    QFileDialog dialog(QApplication::activeWindow());
    setUpFileDialog(dialog, setup);
    // The remembered folder is used only when the caller gave none and it still exists as a
    // folder; otherwise the Documents folder.
    if (setup.InitialFolder.empty()) {
        const QString remembered = m_settings->value(kFileDialogFolder).toString();
        dialog.setDirectory(!remembered.isEmpty() && QFileInfo(remembered).isDir()
                                ? remembered
                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    const QSize remembered = m_settings->value(kFileDialogSize).toSize();
    // A remembered size is grown to the dialog's minimum; the first use gets the roomy size.
    dialog.resize(remembered.isValid() ? remembered.expandedTo(dialog.minimumSizeHint())
                                       : roomyFileDialogSize(dialog));
    if (auto* list = dialog.findChild<QTreeView*>()) {
        // Qt sizes the columns for short texts; the list fits its size, type and date, the name the rest.
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        // The name column takes the spare width, and every later column fits its contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The size is saved even on Cancel, the folder only when a file was chosen.
    m_settings->setValue(kFileDialogSize, dialog.size());
    if (!chosen) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    m_settings->setValue(kFileDialogFolder, QFileInfo(path).absolutePath());
    return path.toStdString();
}

std::size_t QtUserDialogs::AskChoice(const std::string& text, const std::string& title,
                                     const std::vector<std::string>& answers) {
    QMessageBox box(QApplication::activeWindow());
    setUpChoiceBox(box, text, title, answers);
    box.exec();
    return choiceAnswer(box);
}

} // namespace quorbix
