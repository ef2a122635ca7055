#pragma once
// A line edit claims Ctrl+A, Ctrl+C, Ctrl+X and other keys for itself before the window's shortcuts
// see them. Watched editors give up exactly the keys that the window's menu items use.

#include <QObject>

class QWidget;

namespace quorbix {

class MenuKeysFirst : public QObject {
public:
    // Lives as long as the window; the menu items are looked up when a key arrives.
    explicit MenuKeysFirst(QWidget& window);
    void watch(QWidget& editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

} // namespace quorbix
