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
    // The sizes drawn from packaging/quorbix-editor.svg at build time; each is read when first shown.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        icon.addFile(sizes.filePath(size + QStringLiteral("/quorbix-editor.png")), QSize(size.toInt(), size.toInt()));
    }
    return icon;
}

} // namespace quorbix
