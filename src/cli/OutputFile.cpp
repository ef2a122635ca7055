#include "cli/OutputFile.h"

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace quorbix::cli {

bool namesStandardOutput(const std::string& name) {
    if (name == "-") {
        return true;
    }
    struct stat named {};
    struct stat standard {};
    return ::stat(name.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &standard) == 0 &&
           named.st_dev == standard.st_dev && named.st_ino == standard.st_ino;
}

bool writeOutputFile(const std::string& name, std::span<const std::uint8_t> bytes, OutputMode mode,
                     std::ostream& err) {
    const auto failure =
        mode == OutputMode::CreateNew ? createNewFile(name, bytes) : replaceFile(name, bytes);
    if (!failure) {
        return true;
    }
    if (failure->left == FileLeft::Existing) {
        err << "quorbix-pdb: \"" << name << "\" already exists; give --force to replace it.\n";
        return false;
    }
    err << "quorbix-pdb: \"" << name << "\" could not be written: " << failure->reason << ".";
    if (failure->left == FileLeft::Restored || failure->left == FileLeft::Damaged) {
        err << "  " << fileLeftSentence(*failure);
    }
    err << '\n';
    return false;
}

} // namespace quorbix::cli
