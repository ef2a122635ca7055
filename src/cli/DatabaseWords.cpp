/*
 * Turns the database layer's outcomes into the sentences the tool prints: a failed read, the
 * warning about blank puzzles or puzzles missing a category, and what a failed write left on disk.
 * Each switch returns from every listed case, so the return after it is reached only for a value
 * outside the enumeration.
 */
#include "cli/DatabaseWords.h"

#include "interchange/PuzzleTexts.h"

namespace quorbix::cli {

using interchange::inQuotes;

std::string readFailureText(const std::string& path, const ReadFailure& failure) {
    const std::string name = inQuotes(path);
    // No rejection means the bytes could not be read at all; `unreadable` then holds the reason.
    if (!failure.rejection) {
        return name + " could not be read: " + failure.unreadable + ".";
    }
    const Rejection& rejection = *failure.rejection;
    switch (rejection.kind) {
    case Rejection::Kind::NotPuzzleDatabase:
        return name + " does not appear to be a Quorbix Puzzle Database.";
    case Rejection::Kind::TooNew:
        return name + " is too new a puzzle database for this version of the puzzle editor.  "
                      "Check the Velmora web site for an updated version of the Quorbix Puzzle Editor.";
    case Rejection::Kind::Damaged:
        return name + " is damaged or cut short: " + rejection.detail + ".";
    case Rejection::Kind::TooManyPuzzles:
        // The count comes from `detail` as the reader wrote it; the limit is kStoreSlots.
        return name + " holds " + rejection.detail + ", more than the " + std::to_string(kStoreSlots) +
               " that the puzzle editor can hold.";
    }
    // For an unknown kind, the quoted name alone is returned.
    return name;
}

std::vector<std::string> problemReportLines(const std::string& path, const DatabaseProblems& problems) {
    // The heading and a blank line start every report, even one with both counts at zero; a blank
    // line and the closing sentence end it.
    std::vector<std::string> lines{
        "WARNING!  The following problems were found with the puzzle database " + inQuotes(path) + ":", ""};
    if (problems.blank > 0) {
        // The verb follows the count: 1 gives "1 puzzle is blank.", and 3 gives "3 puzzles are
        // blank."
        lines.push_back(std::to_string(problems.blank) +
                        (problems.blank == 1 ? " puzzle is blank." : " puzzles are blank."));
    }
    if (problems.missingCategory > 0) {
        lines.push_back(std::to_string(problems.missingCategory) +
                        (problems.missingCategory == 1 ? " puzzle is missing a category."
                                                       : " puzzles are missing categories."));
    }
    lines.push_back("");
    lines.push_back("These problems need to be fixed before the puzzle database is used with Quorbix.");
    return lines;
}

std::string fileLeftText(const WriteFailure& failure) {
    switch (failure.left) {
    case FileLeft::Absent:
        return "No file was written.";
    case FileLeft::Unchanged:
        return "The previous file was left unchanged.";
    case FileLeft::Existing:
        return "The file already there was left unchanged.";
    case FileLeft::Restored:
        // Restored and Damaged both mean the file was being overwritten in place. They differ in
        // whether the old bytes got back, and Damaged adds the reason in parentheses.
        return "Its folder takes no new files, so the file was being written over in place; its previous "
               "contents have been written back, so it is as it was before.";
    case FileLeft::Damaged:
        return "Its folder takes no new files, so the file was being written over in place, and its previous "
               "contents could not be written back (" +
               failure.restoreReason + "): the file is now damaged.";
    }
    // Empty for a value outside the enumeration.
    return {};
}

} // namespace quorbix::cli
