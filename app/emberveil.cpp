/*
 * Fills in the window's defaults, lets the command line change them, then runs the game under the
 * window host, whose callback opens storage before it installs the game.
 */
#include <CLI/CLI.hpp>

#include "app/window_options.h"
#include "engine/host/window_host.h"
#include "engine/storage/storage.h"
#include "engine/storage/user_folder.h"
#include "game/scenes/game.h"

int main(int argc, char** argv) {
    WindowSettings settings{.title = "Emberveil",
                            .icon = "brand/window_icon",
                            .dataFolder = UserDataFolder("emberveil")};

    CLI::App commandLine("Emberveil, a strategy battle game");
    AddWindowOptions(commandLine, settings);
    // On --help or a bad option this macro returns from main, so no window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    return WindowHost::Run(settings, [] {
        Storage::Open();
        InstallGame();
    });
}
