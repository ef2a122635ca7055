#pragma once
// Edit > Spelling Language > Personal Word List: the words the author added to the dictionary, one
// of which can be taken out again when it was added by mistake. The list is the file's, read afresh
// after each removal, so it shows what the editor and quorbix-pdb accept.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace quorbix {

class EditorApp;

class PersonalWordListDialog : public QDialog {
    Q_OBJECT

public:
    PersonalWordListDialog(QWidget* owner, EditorApp& app);

    QListWidget* lstWords() const { return m_words; }
    QPushButton* cmdRemove() const { return m_remove; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    // Takes the chosen word out; a word list that cannot be written is explained and stays.
    void removeChosen();

    EditorApp& m_app;
    QListWidget* m_words = nullptr;
    QPushButton* m_remove = nullptr;
};

} // namespace quorbix
