#pragma once
// The About box of the game whose puzzle databases the editor makes: what the game offers, a
// picture and the link to its page.

#include "app/help/AboutBox.h"

namespace quorbix {

class frmAboutQuorbix : public AboutBox {
    Q_OBJECT

public:
    // Builds the box ready to show, centred; exec() shows it.
    frmAboutQuorbix(QWidget& owner, EditorApp& app);
};

} // namespace quorbix
