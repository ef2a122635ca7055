// Whole puzzles through the clipboard: the editor's own type carries them exactly into another
// database, text from a spreadsheet or an editor comes in through Import's checks, and whatever is
// refused leaves the database as it was, with a message that says why.

#include "app/files/PuzzleClipboard.h"
#include "BoardTest.h"
#include "interchange/PuzzleTexts.h"

#include <QClipboard>
#include <QMimeData>

namespace quorbix {
namespace {

class PuzzleClipboardTest : public testing::BoardTest {
protected:
    // Encodes the database with the current puzzle replaced by the stored form of the board. Edits
    // not yet stored therefore count, and any change shows up as a byte difference.
    std::vector<std::uint8_t> bytes() const {
        PuzzleDatabase database = app.database();
        database.Puzzles(app.document().currentPuzzle()) =
            app.document().storedPuzzle(app.document().currentPuzzle());
        return encodeDatabase(database.Header, database.Puzzles);
    }

    // QClipboard::setMimeData takes ownership of the data, so the new QMimeData is not deleted
    // here.
    static void setClipboard(const QString& mimeType, const QByteArray& data) {
        auto* mime = new QMimeData;
        mime->setData(mimeType, data);
        QGuiApplication::clipboard()->setMimeData(mime);
    }

    PuzzleClipboard clipboard{app};
};

// The typed "q" is copied although it was never stored, and puzzle 3 is kept as it was stored so
// the pasted copy can be compared byte for byte.
TEST_F(PuzzleClipboardTest, CopiedPuzzlesArriveExactlyInAnotherDatabaseAsOneStep) {
    typeText("q"); // the board as it stands is what is copied
    PuzzleRecord hidden = app.document().storedPuzzle(3);
    clipboard.copy({1, 3});
    const QString text = QGuiApplication::clipboard()->text();
    // In the plain-text form each puzzle is a line of category, tab, then phrase.
    EXPECT_TRUE(text.contains(QStringLiteral("\tQ HELLO WORLD\n"))) << text.toStdString();

    openFixture("one-blank-puzzle.pdb");
    const auto first = bytes();
    // Pasting at 0 puts the two puzzles before the blank one, giving three. The first pasted
    // puzzle is shown, and one Ctrl+Z undoes the whole paste.
    clipboard.paste(QStringLiteral("Paste Puzzles"), 0);
    ASSERT_EQ(app.database().puzzleCount(), 3);
    EXPECT_EQ(interchange::phraseText(app.database().Puzzles(1)), "Q HELLO WORLD");
    EXPECT_EQ(app.database().Puzzles(2), hidden) << "rows, hidden cells and category byte for byte";
    EXPECT_EQ(window.CurrentPuzzle(), 1) << "the first pasted puzzle is shown";
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytes(), first);
}

TEST_F(PuzzleClipboardTest, TextInTheFormsAnAuthorCopiesComesInAsPuzzles) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> phrases;
    };
    const std::vector<Case> cases = {
        {"spreadsheet cells",
         "Category\tPhrase\r\nAnimals\tthe red fox\r\nFood\t\"apple\" pie\r\n",
         {"THE RED FOX", "\"APPLE\" PIE"}},
        {"text lines", "Animals\tthe red fox\nFood\tapple pie\n", {"THE RED FOX", "APPLE PIE"}},
        {"CSV", "category,phrase\nAnimals,\"the red fox, again\"\n", {"THE RED FOX, AGAIN"}},
        {"JSON", R"({"puzzles": [{"category": "Animals", "phrase": "the red fox"}]})", {"THE RED FOX"}},
    };
    openFixture("one-blank-puzzle.pdb");
    const auto first = bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        // Pasting at 1 puts the new puzzles after puzzle 1, so they are read from number 2. Each
        // case is undone so the next one starts from the single blank puzzle.
        clipboard.paste(QStringLiteral("Paste Puzzles"), 1);
        std::vector<std::string> pasted;
        for (std::int16_t number = 2; number <= app.database().puzzleCount(); ++number) {
            pasted.push_back(interchange::phraseText(app.database().Puzzles(number)));
        }
        EXPECT_EQ(pasted, c.phrases);
        EXPECT_EQ(interchange::categoryText(app.database().Puzzles(2)), "Animals");
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(bytes(), first);
    }
}

TEST_F(PuzzleClipboardTest, WhatCannotBePastedChangesNothingAndSaysWhy) {
    // Builds count tab-separated lines whose phrases cycle through the letters A to Z.
    const auto lines = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "Letters\tline " + std::string(1, static_cast<char>('A' + i % 26)) + "\n";
        }
        return QByteArray::fromStdString(text);
    };
    struct Case {
        const char* name;
        QString mimeType;
        QByteArray data;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a newer editor's form", PuzzleClipboard::kMimeType, "quorbix-puzzles 2\n{}", "newer version"},
        {"a form not known", PuzzleClipboard::kMimeType, "something else\n{}", "does not know"},
        {"nothing of text", QStringLiteral("image/png"), QByteArray("\x89PNG\r\n", 6), "holds no puzzles"},
        {"a line with an error", QStringLiteral("text/plain"), "Animals\tthe red fox\nno tab\n", "line 2"},
        {"more than fit", QStringLiteral("text/plain"), lines(252), "room for only 251 more"},
        {"more than any database holds", QStringLiteral("text/plain"), lines(10'000), "at most 255 puzzles"},
    };
    const auto first = bytes();
    // The history count is taken once: a refused paste must add no undo step as well as change no
    // byte.
    const int steps = app.document().history().count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClipboard(c.mimeType, c.data);
        dialogs.clearCalls();
        clipboard.paste(QStringLiteral("Paste Puzzles"), 1);
        ASSERT_EQ(dialogs.calls().size(), 1u);
        // Each message is matched by a fragment naming the reason, plus the closing sentence that
        // every refusal shares.
        EXPECT_NE(dialogs.lastCall().text.find(c.says), std::string::npos) << dialogs.lastCall().text;
        EXPECT_NE(dialogs.lastCall().text.find("Nothing was pasted."), std::string::npos);
        EXPECT_EQ(bytes(), first);
        EXPECT_EQ(app.document().history().count(), steps);
    }
}

// Cutting every puzzle is refused with a message and the count stays 3. Cutting 1 and 3 leaves one
// puzzle, and pasting them back after it gives 3 again. The two undos reverse the paste and then
// the cut, restoring the original bytes.
TEST_F(PuzzleClipboardTest, CutTakesThePuzzlesOutAsOneStepButNeverTheLast) {
    const auto first = bytes();
    clipboard.cut(QStringLiteral("Cut Puzzles"), {1, 2, 3});
    EXPECT_NE(dialogs.lastCall().text.find("at least one puzzle"), std::string::npos);
    EXPECT_EQ(app.database().puzzleCount(), 3);

    clipboard.cut(QStringLiteral("Cut Puzzles"), {1, 3});
    ASSERT_EQ(app.database().puzzleCount(), 1);
    clipboard.paste(QStringLiteral("Paste Puzzles"), 1);
    EXPECT_EQ(app.database().puzzleCount(), 3);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytes(), first);
}

} // namespace
} // namespace quorbix
