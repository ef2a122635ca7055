#include "app/help/frmAbout.h"

#include "app/help/AboutPictures.h"
#include "app/shell/AppLook.h"

#include <QLabel>

namespace quorbix {

frmAbout::frmAbout(QWidget& owner, EditorApp& app)
    : AboutBox(owner, app, 3255, 495, editorPicture(owner.devicePixelRatioF())) {
    setObjectName(QStringLiteral("frmAbout"));
    QLabel* subtitle = addLabel("Label3", tr("Puzzle Editor for Windows"), {240, 840, 3375, 375},
                                Qt::AlignCenter);
    subtitle->setFont(windowsFont(QStringLiteral("Arial"), 12, true, true));
    QLabel* copyright =
        addLabel("lblCopyright", QString(), {240, 1440, 3375, 1215}, Qt::AlignHCenter | Qt::AlignTop);

    // The line is too long for the label; the program's name stays in one piece
    // when it wraps.
    copyright->setText(tr("Copyright \u00a9 2026 the Quorbix\u00a0Puzzle\u00a0Editor\u00a0authors\r\n"
                          "All rights reserved.\r\n"
                          "\r\n"
                          "\u00a9 2026 Velmora"));
    finishLoading(tr("About Quorbix Puzzle Editor"));
}

} // namespace quorbix
