#pragma once
// What the two About boxes share: a fixed dialog frame without icon, the "Quorbix" heading, the
// picture, the "More Information" link and OK. A box is made afresh each time its menu item is
// chosen and shown modally over the main window; OK, Esc and the close box end it.

#include <QDialog>

class QLabel;
class QPixmap;

namespace quorbix {

class EditorApp;

class AboutBox : public QDialog {
    Q_OBJECT

protected:
    // Sizes in twips: the client area's height and the heading's height. The boxes' outer sizes, 6510
    // twips wide and 3255 or 3270 high, are their client areas here, because OK reaches 3135 twips down
    // and a title bar taken out of that height would hide the link and OK.
    AboutBox(QWidget& owner, EditorApp& app, int clientHeight, int headingHeight, const QPixmap& picture);

    // The last of the set-up: removes the icon, sets the caption, centres the box on the
    // primary monitor.
    void finishLoading(const QString& caption);
    // A label in the box's font at its place in twips, its text wrapped at the label's width.
    QLabel* addLabel(const char* name, const QString& caption, const QRect& twips, Qt::Alignment alignment);

private:
    EditorApp& m_app;
};

} // namespace quorbix
