#pragma once
// Help > Puzzle Editor Guide: the editor's guide, shipped inside the program so that it needs no
// network, in a window of its own with a find field. Enter finds the next match, Shift+Enter the one
// before, each search going round the end of the guide; Escape closes the window.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace quorbix {

class frmGuide : public QWidget {
    Q_OBJECT

public:
    explicit frmGuide(QWidget& mainWindow);

    // Shows the window and brings it to the front, the guide ready to be read.
    void open();

    QLineEdit* txtFind() const { return m_find; }
    QTextBrowser* txtGuide() const { return m_guide; }
    QLabel* lblFound() const { return m_found; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Finds the find field's text from the selection on, forwards or back, round the end.
    void findText(bool backwards);
    // What became of a search, under the find field; nothing when it simply found the next match.
    void say(const QString& words);

    QLineEdit* m_find = nullptr;
    QTextBrowser* m_guide = nullptr;
    QLabel* m_found = nullptr;
};

} // namespace quorbix
