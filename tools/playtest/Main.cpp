/*
 * Serves playtest commands from standard input; one failed command makes the exit code a failure.
 */
#include "playtest/Playtest.h"

#include <iostream>

int main(int argc, char** argv) {
    return qv::RunProgram(qv::EProgram::Playtest, argc, argv, [](const qv::LaunchOptions& options) {
        return qv::Playtest(options).Serve(std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
