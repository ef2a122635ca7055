#include "app/shell/AppLook.h"

#include <QDir>

namespace quorbix {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

QFont windowsFont(const QString& family, qreal points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QIcon appIcon() {
    // The sizes drawn from packaging/quorbix-editor.svg at build time. Adding a file reads and decodes
    // it, so they are read once a run, not for the application and again for each window. Kept to the
    // end of the process: pixmaps outliving the application object are never destroyed after it.
    static const QIcon& icon = *new QIcon([] {
        QIcon sized;
        const QDir sizes(QStringLiteral(":/icons"));
        for (const QString& size : sizes.entryList(QDir::Dirs)) {
            sized.addFile(sizes.filePath(size + QStringLiteral("/quorbix-editor.png")),
                          QSize(size.toInt(), size.toInt()));
        }
        return sized;
    }());
    return icon;
}

} // namespace quorbix
