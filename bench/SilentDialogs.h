#pragma once
// Dialogs for benchmarks: OK to every message, cancel to every input box and every question with
// answers of its own, and openPath from every file dialog (cancel while it is empty). Messages are counted,
// so that a benchmark can tell when something went wrong.

#include "app/dialogs/UserDialogs.h"

#include <string>

namespace quorbix::bench {

class SilentDialogs : public UserDialogs {
public:
    int messages = 0;
    std::string openPath;

    MsgBoxAnswer MsgBox(const QString&, MsgBoxStyle, const QString&) override {
        ++messages;
        return MsgBoxAnswer::OK;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString ShowOpen(const FileDialogSetup&) override { return QString::fromStdString(openPath); }
    int AskChoice(const QString&, const QString&, const QStringList& answers, int = 0) override {
        ++messages;
        return static_cast<int>(answers.size()) - 1;
    }
};

} // namespace quorbix::bench
