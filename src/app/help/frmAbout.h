#pragma once
// The About box of the editor: its name, the copyright notice, a picture and the link to the game's page.

#include "app/help/AboutBox.h"

namespace quorbix {

class frmAbout : public AboutBox {
    Q_OBJECT

public:
    // Builds the box ready to show, centred; exec() shows it.
    frmAbout(QWidget& owner, EditorApp& app);
};

} // namespace quorbix
