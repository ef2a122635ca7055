/*
 * Builds the game's About box on the shared AboutBox frame with the game's picture, adds one label
 * describing the game, and calls finishLoading last with the window's title.
 */
#include "app/help/frmAboutQuorbix.h"

#include "app/help/AboutPictures.h"

namespace quorbix {

frmAboutQuorbix::frmAboutQuorbix(QWidget& owner, EditorApp& app)
    : AboutBox(owner, app, 3270, 615, gamePicture(owner.devicePixelRatioF())) {
    setObjectName(QStringLiteral("frmAboutQuorbix"));
    addLabel(
        "Label2",
        tr("Quorbix is a word-puzzle game for the Palm family of personal organizers. It offers "
           "several rounds of play, graphics and puzzle databases that can be updated, animated "
           "graphics and optional sound effects."),
        {240, 1080, 3375, 1575}, Qt::AlignLeft | Qt::AlignTop);

    finishLoading(tr("About Quorbix"));
}

} // namespace quorbix
