#pragma once
// The editor's one settings file, for what its windows and dialogs remember between runs. It is named
// after the program, as the data folder that the editor and quorbix-pdb share is; tests move it with
// QSettings::setPath.

#include "spelling/PersonalWordList.h"

#include <QSettings>

namespace quorbix {

class EditorSettings : public QSettings {
public:
    EditorSettings()
        : QSettings(QString::fromUtf8(spelling::kApplicationName),
                    QString::fromUtf8(spelling::kApplicationName)) {}
};

} // namespace quorbix
