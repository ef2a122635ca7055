/*
 * Decides whether a command may write its output, and writes it. isStandardOutput compares a
 * path's device and inode with those of descriptor 1, and namesStandardOutput also accepts "-".
 * mayWriteOutput refuses any target that is the input itself. writeOutputFile turns a failed
 * create or replace into one message that says what became of the file.
 */
#include "cli/OutputFile.h"

#include "cli/CommandIo.h"
#include "cli/DatabaseWords.h"
#include "interchange/PuzzleTexts.h"

#include <filesystem>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace quorbix::cli {

using interchange::inQuotes;

bool isStandardOutput(const std::string& path) {
    // Both lookups must succeed, so a path that does not exist, or a closed standard output, gives
    // false; stat follows links, so /dev/stdout reaches the real file.
    struct stat named {};
    struct stat standard {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &standard) == 0 &&
           named.st_dev == standard.st_dev && named.st_ino == standard.st_ino;
}

bool namesStandardOutput(const std::string& name) {
    return name == "-" || isStandardOutput(name);
}

bool mayWriteOutput(const std::string& command, const std::string& made, const std::string& input,
                    const std::string& output, bool force, std::ostream& err) {
    // An empty output name means standard output.
    const bool toStandardOutput = output.empty() || namesStandardOutput(output);
    std::error_code ignored;
    // For a named file, equivalent reports an error when a path is missing; that error leaves
    // false, so an output that does not exist yet is allowed.
    const bool ontoInput =
        toStandardOutput ? isStandardOutput(input) : std::filesystem::equivalent(input, output, ignored);
    if (ontoInput) {
        printError(err, (toStandardOutput ? std::string("standard output") : inQuotes(output)) + " is " + made +
                            "; " + command + " never writes over its input.");
        return false;
    }
    // Standard output needs no further check; a named file is left to mayWrite with the force
    // flag.
    return toStandardOutput || mayWrite(output, force, err);
}

bool writeOutputFile(const std::string& name, std::span<const std::uint8_t> bytes, OutputMode mode,
                     std::ostream& err) {
    // Both writers give no failure on success.
    const auto failure =
        mode == OutputMode::CreateNew ? createNewFile(name, bytes) : replaceFile(name, bytes);
    if (!failure) {
        return true;
    }
    if (failure->left == FileLeft::Existing) {
        printError(err, inQuotes(name) + " already exists; give --force to replace it.");
        return false;
    }
    // The file's state is described only when the failure left it Restored or Damaged; otherwise
    // the reason alone is given.
    const bool inPlace = failure->left == FileLeft::Restored || failure->left == FileLeft::Damaged;
    printError(err, inQuotes(name) + " could not be written: " + failure->reason + "." +
                        (inPlace ? "  " + fileLeftText(*failure) : ""));
    return false;
}

} // namespace quorbix::cli
