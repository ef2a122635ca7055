#pragma once
// For timing a whole start from outside (bench/startup.sh): with QUORBIX_QUIT_WHEN_SHOWN=1 in the
// environment, the event loop ends once the window has been painted for the first time. Nothing
// else changes: no close event, no exit question, no save.

class QWidget;

namespace quorbix {

// Call before showing the window. Does nothing unless QUORBIX_QUIT_WHEN_SHOWN is set to a number
// other than 0.
void quitWhenShownIfAsked(QWidget& window);

} // namespace quorbix
