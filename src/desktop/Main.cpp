/*
 * Builds the windowed game from the launch options and runs frames until one returns false.
 */
#include "desktop/WindowedGame.h"

int main(int argc, char** argv) {
    return qv::RunProgram(qv::EProgram::Game, argc, argv, [](const qv::LaunchOptions& options) {
        qv::WindowedGame game(options);
        while (game.RunFrame()) {
        }
        return EXIT_SUCCESS;
    });
}
