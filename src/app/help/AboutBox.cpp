#include "app/help/AboutBox.h"

#include "app/help/WebPages.h"
#include "app/shell/AppLook.h"
#include "app/shell/EditorApp.h"
#include "app/shell/Twips.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace quorbix {
namespace {

constexpr int kClientWidth = 6510;

// A label that acts on a click, as a web link does.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& caption, QWidget* parent, std::function<void()> onClick)
        : QLabel(caption, parent), m_onClick(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onClick();
        }
    }

private:
    std::function<void()> m_onClick;
};

QIcon noIcon() {
    // Qt falls back to the program's icon when a window has none; a clear one shows nothing.
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

} // namespace

AboutBox::AboutBox(QWidget& owner, EditorApp& app, int clientHeight, int headingHeight, const QPixmap& picture)
    : QDialog(&owner), m_app(app) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsRect(0, 0, kClientWidth, clientHeight).size());
    setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25));

    // Its line is taller than the label: centred, the letters lose only empty space, not their tails.
    QLabel* heading =
        addLabel("Label1", tr("Quorbix"), {240, 240, 3375, headingHeight}, Qt::AlignCenter);
    heading->setFont(windowsFont(QStringLiteral("Arial"), 26.25, true));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(twipsRect(3960, 120, 2400, 2400));
    image->setPixmap(picture);

    auto* link = new LinkLabel(tr("More Information"), this,
                               [this] { offerProductPage(m_app.dialogs()); });
    link->setObjectName(QStringLiteral("lblLink"));
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setGeometry(twipsRect(120, 2880, 3585, 195));
    QFont linkFont = windowsFont(QStringLiteral("MS Sans Serif"), 8.25);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    // The palette's link colour is blue on a light theme and stays readable on a dark one.
    link->setForegroundRole(QPalette::Link);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(4560, 2760, 1335, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutBox::addLabel(const char* name, const QString& caption, const QRect& twips,
                           Qt::Alignment alignment) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

void AboutBox::finishLoading(const QString& caption) {
    setWindowIcon(noIcon());
    setWindowTitle(caption);
    m_app.CenterForm(*this);
}

} // namespace quorbix
