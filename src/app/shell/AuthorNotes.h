#pragma once
// What a command did beyond the obvious, told without a modal box: letters an edit pushed off the
// board, a paste that did not fit. The window's status bar shows it.

#include <QObject>
#include <QString>

namespace quorbix {

class AuthorNotes : public QObject {
    Q_OBJECT

public:
    void tell(const QString& note) { emit told(note); }

signals:
    void told(const QString& note);
};

} // namespace quorbix
