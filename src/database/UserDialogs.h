#pragma once
// Every message box, input box and file dialog goes through this interface, so that the core can
// talk to the user without a toolkit and tests can script the answers.

#include <cstddef>
#include <string>
#include <vector>

namespace quorbix {

namespace MsgBoxStyle {
inline constexpr int Critical = 16;           // critical icon, OK
inline constexpr int Question = 36;           // question icon, Yes and No, Yes the default
inline constexpr int Exclamation = 48;        // exclamation icon, OK
inline constexpr int Information = 64;        // information icon, OK
inline constexpr int QuestionDefaultNo = 292; // question icon, Yes and No, No the default
} // namespace MsgBoxStyle

namespace MsgBoxAnswer {
inline constexpr int OK = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgBoxAnswer

struct FileDialogSetup {
    std::string DialogTitle;
    std::string Filter;          // "Description|pattern|Description|pattern"
    int FilterIndex = 1;         // 1-based
    std::string InitialFolder;   // empty: the dialog's choice (the folder it showed last)
    bool MayNameNewFile = false; // true: the chosen file need not exist yet
    // A name typed without an extension gets the one of the filter chosen (its first pattern's).
    bool AddsFilterExtension = false;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Texts keep their CR LF; returns 1 for OK, 6 for Yes, 7 for No.
    virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;
    // Returns "" when the user cancels.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // Returns the chosen path, or "" when the user cancels.
    virtual std::string ShowOpen(const FileDialogSetup& setup) = 0;
    // A question whose answers are not Yes and No: one button per answer, in order ("&" marks an
    // access key), the first the default and the last the one Escape or the close box chooses.
    // Returns the index of the answer chosen.
    virtual std::size_t AskChoice(const std::string& text, const std::string& title,
                                  const std::vector<std::string>& answers) = 0;
};

} // namespace quorbix
