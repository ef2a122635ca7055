/*
 * Shows the spelling checker's personal words, sorted and each shown once, and lets the author
 * take the chosen one out with the Remove button or the Delete key in the list. Each removal goes
 * to the app's spelling object, and the list is then rebuilt from what that object holds, with the
 * selection kept near where it was. A removal that fails shows its error in a message box.
 */
#include "app/spellcheck/PersonalWordListDialog.h"

#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorbix {

PersonalWordListDialog::PersonalWordListDialog(QWidget* owner, EditorApp& app) : QDialog(owner), m_app(app) {
    setObjectName(QStringLiteral("frmWordList"));
    setWindowTitle(tr("Personal Word List"));

    auto* heading = new QLabel(tr("&Words you added to the dictionary:"), this);
    m_words = new QListWidget(this);
    m_words->setObjectName(QStringLiteral("lstWords"));
    heading->setBuddy(m_words);
    m_remove = new QPushButton(tr("&Remove"), this);
    m_remove->setObjectName(QStringLiteral("cmdRemove"));
    m_remove->setToolTip(tr("Takes the word out of the list: the spelling check marks it again"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_remove, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_words, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_remove, &QPushButton::clicked, this, &PersonalWordListDialog::removeChosen);
    // Remove is enabled only while a row is current; fill() sets the same state itself after each
    // rebuild.
    connect(m_words, &QListWidget::currentRowChanged, this,
            [this](int row) { m_remove->setEnabled(row >= 0); });
    // Routes the Delete key pressed in the list to removeChosen through eventFilter below.
    m_words->installEventFilter(this);
    fill();
    resize(320, 360);
}

// Consumes Delete in the list so that it removes the chosen word; every other event goes on to the
// dialog's usual handling.
bool PersonalWordListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_words && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeChosen();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PersonalWordListDialog::fill() {
    // Read before clear() drops the selection, so the new list can put it back near the same
    // place.
    const int row = m_words->currentRow();
    m_words->clear();
    std::vector<std::string> words = m_app.spelling().personalWords();
    // Sorted so that unique can drop adjacent duplicates; the list shows each word once, in byte
    // order.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (const std::string& word : words) {
        m_words->addItem(textFromBytes(word));
    }
    // The one after a removed word is the next to consider.
    m_words->setCurrentRow(std::min(row, m_words->count() - 1));
    // With the row clamped above, removing the last of five words (row 4, count now 4) lands on
    // row 3; an empty list or no earlier row gives -1, which disables Remove.
    m_remove->setEnabled(m_words->currentRow() >= 0);
}

void PersonalWordListDialog::removeChosen() {
    // With no current row there is nothing to remove.
    const QListWidgetItem* chosen = m_words->currentItem();
    if (chosen == nullptr) {
        return;
    }
    std::string error;
    // The item's text goes back to Windows-1252 bytes, the form that fill() read the words in.
    if (!m_app.spelling().removeFromDictionary(bytesFromText(chosen->text()), error)) {
        m_app.dialogs().MsgBox(QString::fromStdString(error), MsgBoxStyle::Exclamation, windowTitle());
    }
    // Rebuilt even after a failure, so the list shows what the spelling object holds now.
    fill();
}

} // namespace quorbix
