#pragma once
// On X11 the window manager puts its frame (title bar and borders) around a window some moments
// after the window is first shown, and only then can Qt tell the frame's size: a window centred
// before that was measured by its inside alone and sits half a title bar too low.

#include <functional>

class QWidget;

namespace quorbix {

// Runs `action` once, the first time the window is seen shown with a frame around it. Does nothing
// for a window whose frame is known already; where windows get no frame the action never runs. A
// later call replaces an action still waiting.
void whenFrameKnown(QWidget& window, std::function<void()> action);

} // namespace quorbix
