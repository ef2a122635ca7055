/*
 * Reserves the standard descriptors before anything can open a file, runs the command over
 * descriptor buffers on 0 and 1 with errors on std::cerr, and turns an escaping exception into a
 * printed error and the Failed code.
 */
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/StandardStreams.h"

#include <exception>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    quorbix::cli::reserveStandardDescriptors();
    quorbix::cli::DescriptorBuffer input(STDIN_FILENO);
    quorbix::cli::DescriptorBuffer output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    try {
        return quorbix::cli::runQuorbixPdb(argc, argv, in, out, std::cerr);
    } catch (const std::exception& error) {
        quorbix::cli::printError(std::cerr, error.what());
        return quorbix::cli::ExitCode::Failed;
    }
}
