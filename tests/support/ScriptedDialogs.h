#pragma once
// A UserDialogs that answers from a queue and records every call, so tests can assert the exact
// words shown. An unanswered question, or an answer left in the queue, fails the test.

#include "database/UserDialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quorbix::testing {

struct DialogCall {
    enum class Kind { MsgBox, InputBox, ShowOpen } kind;
    std::string text;  // message text or prompt
    int style = 0;     // message box style
    std::string title; // title, or the file dialog's title
    std::string defaultText;
    FileDialogSetup fileSetup;
};

class ScriptedDialogs : public UserDialogs {
public:
    ~ScriptedDialogs() override { expectAllUsed(); }

    // Questions (styles 36 and 292) take the next queued answer; OK-only boxes answer 1 by themselves.
    ScriptedDialogs& answer(int msgBoxAnswer) {
        m_answers.push_back(msgBoxAnswer);
        return *this;
    }
    ScriptedDialogs& type(std::string inputBoxText) {
        m_typed.push_back(std::move(inputBoxText));
        return *this;
    }
    ScriptedDialogs& choose(std::string path) {
        m_chosen.push_back(std::move(path));
        return *this;
    }

    int MsgBox(const std::string& text, int style, const std::string& title) override {
        m_calls.push_back({DialogCall::Kind::MsgBox, text, style, title, {}, {}});
        if (style != MsgBoxStyle::Question && style != MsgBoxStyle::QuestionDefaultNo) {
            return MsgBoxAnswer::OK;
        }
        if (m_answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text;
            return MsgBoxAnswer::No;
        }
        const int result = m_answers.front();
        m_answers.pop_front();
        return result;
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        m_calls.push_back({DialogCall::Kind::InputBox, prompt, 0, title, defaultText, {}});
        return next(m_typed, "input box: " + title);
    }

    std::string ShowOpen(const FileDialogSetup& setup) override {
        m_calls.push_back({DialogCall::Kind::ShowOpen, {}, 0, setup.DialogTitle, {}, setup});
        return next(m_chosen, "file dialog: " + setup.DialogTitle);
    }

    const std::vector<DialogCall>& calls() const { return m_calls; }
    const DialogCall& lastCall() const { return m_calls.back(); }
    void clearCalls() { m_calls.clear(); }

    void expectAllUsed() {
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted answer(s) left unused";
        EXPECT_TRUE(m_typed.empty()) << m_typed.size() << " scripted input(s) left unused";
        EXPECT_TRUE(m_chosen.empty()) << m_chosen.size() << " scripted file choice(s) left unused";
        m_answers.clear();
        m_typed.clear();
        m_chosen.clear();
    }

private:
    static std::string next(std::deque<std::string>& queue, const std::string& what) {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted " << what;
            return {};
        }
        std::string result = std::move(queue.front());
        queue.pop_front();
        return result;
    }

    std::deque<int> m_answers;
    std::deque<std::string> m_typed;
    std::deque<std::string> m_chosen;
    std::vector<DialogCall> m_calls;
};

} // namespace quorbix::testing
