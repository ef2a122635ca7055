#pragma once
// A command's output file: standard output when it is named so ("-", /dev/stdout), otherwise a regular
// file written safely through the database room.

#include "database/FileAccess.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace quorbix::cli {

enum class OutputMode {
    Replace,   // an existing file is replaced (--force, or a command that always may)
    CreateNew, // the name must still be free when the file is published
};

// True when the path leads to the very file, pipe or terminal that standard output is.
bool isStandardOutput(const std::string& path);
// True when `name` is standard output itself: "-", or a path that is standard output.
bool namesStandardOutput(const std::string& name);

// Whether `command` may write what it makes of `input` to `output`, standard output when that is empty
// or names it: never over its input, under whatever name (compared by device and inode, standard output
// included), and an existing file only with --force. False after telling `err` why; `made` says what
// the input is to the command ("the database being exported").
bool mayWriteOutput(const std::string& command, const std::string& made, const std::string& input,
                    const std::string& output, bool force, std::ostream& err);

// Writes `bytes` to the file `name`; false after telling `err` why, and what became of the file.
// Anything but a regular file (a FIFO, a device) is refused.
bool writeOutputFile(const std::string& name, std::span<const std::uint8_t> bytes, OutputMode mode,
                     std::ostream& err);

} // namespace quorbix::cli
