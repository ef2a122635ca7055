/*
 * The game's About box: the shared AboutBox frame, here 3270 twips high with a 615-twip heading
 * and the game picture drawn at the owner's device pixel ratio, plus one wrapped description
 * label, then the shared finishing step that sets the caption and centres the box.
 */
#include "app/frmAboutQuorbix.h"

#include "app/AboutPictures.h"
#include "app/frmMain.h"

namespace quorbix {

frmAboutQuorbix::frmAboutQuorbix(frmMain& owner)
    : AboutBox(owner, 3270, 615, gamePicture(owner.devicePixelRatioF())) {
    setObjectName(QStringLiteral("frmAboutQuorbix"));
    addLabel(
        "Label2",
        QStringLiteral("Quorbix is a word-puzzle game for the Palm family of personal organizers. It offers "
                       "several rounds of play, graphics and puzzle databases that can be updated, animated "
                       "graphics and optional sound effects."),
        {240, 1080, 3375, 1575}, Qt::AlignLeft | Qt::AlignTop);

    // The load handler.
    finishLoading(QStringLiteral("About Quorbix"));
}

} // namespace quorbix
