/*
 * Builds the guide window: a find line, a message label and a text browser that shows the guide
 * from the program's resources. Every search goes through findText. The Next and Previous buttons
 * call it, and so do Enter and Shift+Enter in the field, which eventFilter catches. findText
 * reports through say only when it went round the end or found nothing. The message hides again as
 * soon as the field's text is edited. Escape closes the window, and the Find key puts the cursor
 * in the field with its text selected.
 */
#include "app/help/frmGuide.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quorbix {

// With Qt::Window it is a window of its own, yet the main window stays its parent and deletes it
// with itself.
frmGuide::frmGuide(QWidget& mainWindow) : QWidget(&mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(tr("Puzzle Editor Guide"));

    auto* findLabel = new QLabel(tr("&Find:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_find->setPlaceholderText(tr("A word in the guide"));
    m_find->setClearButtonEnabled(true);
    // The buddy lets the label's Alt+F move the focus into the field.
    findLabel->setBuddy(m_find);
    auto* next = new QPushButton(tr("&Next"), this);
    next->setObjectName(QStringLiteral("cmdNext"));
    auto* previous = new QPushButton(tr("&Previous"), this);
    previous->setObjectName(QStringLiteral("cmdPrevious"));
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("lblFound"));

    m_guide = new QTextBrowser(this);
    m_guide->setObjectName(QStringLiteral("txtGuide"));
    m_guide->setAccessibleName(tr("Guide"));
    // Links inside the guide move within it; it never reaches out to the web.
    m_guide->setOpenExternalLinks(false);
    m_guide->setSource(QUrl(QStringLiteral("qrc:/guide/guide.html")));

    auto* findLine = new QHBoxLayout;
    findLine->addWidget(findLabel);
    findLine->addWidget(m_find, 1);
    findLine->addWidget(next);
    findLine->addWidget(previous);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findLine);
    layout->addWidget(m_found);
    layout->addWidget(m_guide, 1);

    // The window sees the field's key presses before the field does, so that Enter can start a
    // search.
    m_find->installEventFilter(this);
    connect(next, &QPushButton::clicked, this, [this] { findText(false); });
    connect(previous, &QPushButton::clicked, this, [this] { findText(true); });
    // Its line shows only while it has something to say.
    m_found->hide();
    connect(m_find, &QLineEdit::textEdited, m_found, &QLabel::hide);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence::Find, this, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    resize(640, 560);
}

// The focus goes to the browser rather than the find field, so the arrow and page keys scroll the
// guide at once.
void frmGuide::open() {
    show();
    raise();
    activateWindow();
    m_guide->setFocus(Qt::OtherFocusReason);
}

// Return and Enter in the find field are taken here (true), so the field does not act on them too,
// and Shift turns the search backwards. Every other event goes on to QWidget.
bool frmGuide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findText(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// QTextBrowser::find searches from the current cursor, selects the match and leaves the cursor
// after it, so calls in a row step from match to match. On a miss, the cursor moves to the start
// (forwards) or the end (backwards) and the search runs once more.
void frmGuide::findText(bool backwards) {
    // The text is trimmed, so a field holding only spaces searches for nothing.
    const QString wanted = m_find->text().trimmed();
    if (wanted.isEmpty()) {
        return;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_guide->find(wanted, flags)) {
        // An ordinary hit clears any earlier message and hides its line.
        say({});
        return;
    }
    // Round the end: from the other end of the guide.
    const QTextCursor kept = m_guide->textCursor();
    QTextCursor fromEnd(m_guide->document());
    fromEnd.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_guide->setTextCursor(fromEnd);
    if (m_guide->find(wanted, flags)) {
        say(backwards ? tr("Went on from the end.") : tr("Went on from the start."));
        return;
    }
    // After a full miss the reader's place and selection are put back as they were.
    m_guide->setTextCursor(kept);
    say(tr("\"%1\" is not in the guide.").arg(wanted));
}

// An empty text hides the label, so it takes no room under the field.
void frmGuide::say(const QString& words) {
    m_found->setText(words);
    m_found->setVisible(!words.isEmpty());
}

} // namespace quorbix
