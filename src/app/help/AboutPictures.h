#pragma once
// The About boxes' pictures: 160 by 160 pixels, black and white, drawn rather than loaded. Each is
// drawn at the given device pixel ratio so that it stays sharp on a scaled screen.

#include <QPixmap>

namespace quorbix {

// The editor's: a letter board being filled in, with the text cursor in the next cell and a pencil.
QPixmap editorPicture(qreal devicePixelRatio);
// The game's: a handheld's screen with a phrase on the board and its category below.
QPixmap gamePicture(qreal devicePixelRatio);

} // namespace quorbix
