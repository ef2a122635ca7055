#include "cli/Commands.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        return quorbix::cli::runQuorbixPdb(argc, argv, std::cin, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "quorbix-pdb: " << error.what() << '\n';
        return quorbix::cli::ExitCode::Failed;
    }
}
