#pragma once
// Dialogs for benchmarks: OK to every message, cancel to every input box and every question with
// answers of its own, and openPath from every file dialog (cancel while it is empty). Messages are counted,
// so that a benchmark can tell when something went wrong.

#include "database/UserDialogs.h"

namespace quorbix::bench {

class SilentDialogs : public UserDialogs {
public:
    int messages = 0;
    std::string openPath;

    int MsgBox(const std::string&, int, const std::string&) override {
        ++messages;
        return MsgBoxAnswer::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string ShowOpen(const FileDialogSetup&) override { return openPath; }
    std::size_t AskChoice(const std::string&, const std::string&,
                          const std::vector<std::string>& answers) override {
        ++messages;
        return answers.size() - 1;
    }
};

} // namespace quorbix::bench
