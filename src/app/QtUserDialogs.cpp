#include "app/QtUserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

namespace quorbix {
namespace {

// The parts of a message box style number.
constexpr int kButtonsMask = 0x7;
constexpr int kYesNoButtons = 4;
constexpr int kIconMask = 0x70;
constexpr int kQuestionIcon = 32;
constexpr int kSecondButtonDefault = 256;

QString displayText(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon iconOf(int style) {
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
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(iconOf(style));
    if ((style & kButtonsMask) == kYesNoButtons) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & kSecondButtonDefault) != 0 ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
}

int msgBoxAnswer(const QMessageBox& box) {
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
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed();
        }
        // Qt reads the patterns from the last parentheses, so the description's own "(*.pdb)" is replaced.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')') && description.lastIndexOf(u'(') > 0) {
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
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
    if (setup.FilterIndex >= 1 && setup.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[setup.FilterIndex - 1]);
    }
    if (!setup.InitialFolder.empty()) {
        dialog.setDirectory(QString::fromStdString(setup.InitialFolder));
    }
    if (setup.AddsFilterExtension) {
        // Follows the filter the user picks, so that a bare name takes the extension that filter shows.
        const auto suffixOf = [](const QString& nameFilter) {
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

int QtUserDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    setUpMessageBox(box, text, style, title);
    box.exec();
    return msgBoxAnswer(box);
}

std::string QtUserDialogs::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true); // prompts run to several sentences
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

std::string QtUserDialogs::ShowOpen(const FileDialogSetup& setup) {
    QFileDialog dialog(QApplication::activeWindow());
    setUpFileDialog(dialog, setup);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace quorbix
