#pragma once
// Stands in for the user's browser while it lives: every http address the program hands to the
// desktop is recorded here, and no browser starts.

#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace quorbix::testing {

class BrowserCatcher : public QObject {
    Q_OBJECT

public:
    BrowserCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~BrowserCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    BrowserCatcher(const BrowserCatcher&) = delete;
    BrowserCatcher& operator=(const BrowserCatcher&) = delete;

    const std::vector<QString>& opened() const { return m_opened; }

public slots:
    void open(const QUrl& url) { m_opened.push_back(url.toString()); }

private:
    std::vector<QString> m_opened;
};

} // namespace quorbix::testing
