#pragma once
// A UserDialogs that answers from a queue and records every call, so tests can assert the exact
// words shown. An unanswered question, or an answer left in the queue, fails the test.

#include "app/dialogs/UserDialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quorbix::testing {

// Texts as UTF-8, for tests to compare with literals.
struct DialogCall {
    enum class Kind { MsgBox, InputBox, ShowOpen, AskChoice } kind = Kind::MsgBox;
    std::string text;                    // message text or prompt
    MsgBoxStyle style = MsgBoxStyle::Critical; // message box style
    std::string title; // title, or the file dialog's title
    std::string defaultText;
    FileDialogSetup fileSetup;
    std::vector<std::string> answers; // the buttons of a question with answers of its own
    int defaultAnswer = 0;
};

class ScriptedDialogs : public UserDialogs {
public:
    ~ScriptedDialogs() override { expectAllUsed(); }

    // Questions (styles 36 and 292) take the next queued answer; OK-only boxes answer 1 by themselves.
    ScriptedDialogs& answer(MsgBoxAnswer msgBoxAnswer) {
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
    // The answer, by its button's caption, to the next question with answers of its own.
    ScriptedDialogs& pick(std::string answer) {
        m_picked.push_back(std::move(answer));
        return *this;
    }

    MsgBoxAnswer MsgBox(const QString& text, MsgBoxStyle style, const QString& title) override {
        record(DialogCall::Kind::MsgBox, text, title).style = style;
        if (style != MsgBoxStyle::Question && style != MsgBoxStyle::QuestionDefaultNo) {
            return MsgBoxAnswer::OK;
        }
        if (m_answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            return MsgBoxAnswer::No;
        }
        const MsgBoxAnswer result = m_answers.front();
        m_answers.pop_front();
        return result;
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        record(DialogCall::Kind::InputBox, prompt, title).defaultText = defaultText.toStdString();
        return QString::fromStdString(next(m_typed, "input box: " + title.toStdString()));
    }

    QString ShowOpen(const FileDialogSetup& setup) override {
        record(DialogCall::Kind::ShowOpen, {}, setup.DialogTitle).fileSetup = setup;
        return QString::fromStdString(next(m_chosen, "file dialog: " + setup.DialogTitle.toStdString()));
    }

    int AskChoice(const QString& text, const QString& title, const QStringList& answers,
                  int defaultAnswer = 0) override {
        DialogCall& call = record(DialogCall::Kind::AskChoice, text, title);
        call.defaultAnswer = defaultAnswer;
        for (const QString& answer : answers) {
            call.answers.push_back(answer.toStdString());
        }
        const std::string picked = next(m_picked, "question: " + text.toStdString());
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (answers[i].toStdString() == picked) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no answer \"" << picked << "\" to: " << text.toStdString();
        return static_cast<int>(answers.size()) - 1; // as Escape would
    }

    const std::vector<DialogCall>& calls() const { return m_calls; }
    const DialogCall& lastCall() const { return m_calls.back(); }
    void clearCalls() { m_calls.clear(); }

    void expectAllUsed() {
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted answer(s) left unused";
        EXPECT_TRUE(m_typed.empty()) << m_typed.size() << " scripted input(s) left unused";
        EXPECT_TRUE(m_chosen.empty()) << m_chosen.size() << " scripted file choice(s) left unused";
        EXPECT_TRUE(m_picked.empty()) << m_picked.size() << " scripted answer(s) to choose left unused";
        m_answers.clear();
        m_typed.clear();
        m_chosen.clear();
        m_picked.clear();
    }

private:
    DialogCall& record(DialogCall::Kind kind, const QString& text, const QString& title) {
        DialogCall& call = m_calls.emplace_back();
        call.kind = kind;
        call.text = text.toStdString();
        call.title = title.toStdString();
        return call;
    }

    static std::string next(std::deque<std::string>& queue, const std::string& what) {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted " << what;
            return {};
        }
        std::string result = std::move(queue.front());
        queue.pop_front();
        return result;
    }

    std::deque<MsgBoxAnswer> m_answers;
    std::deque<std::string> m_typed;
    std::deque<std::string> m_chosen;
    std::deque<std::string> m_picked;
    std::vector<DialogCall> m_calls;
};

} // namespace quorbix::testing
