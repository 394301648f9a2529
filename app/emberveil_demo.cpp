/*
 * Starts a tour of the framework in a window: defaults first, then the command line's changes,
 * then a host callback that opens storage and installs the demo.
 */
#include <CLI/CLI.hpp>

#include "app/window_options.h"
#include "engine/base/log.h"
#include "engine/host/window_host.h"
#include "engine/storage/storage.h"
#include "engine/storage/user_folder.h"
#include "framework/demo/demo.h"

int main(int argc, char** argv) {
    // The folder differs from the game's, so that by default the two keep their data apart.
    WindowSettings settings{.title = "Emberveil: the framework",
                            .icon = "brand/window_icon",
                            .dataFolder = UserDataFolder("emberveil-demo")};

    CLI::App commandLine("A tour of the framework that Emberveil is built on");
    AddWindowOptions(commandLine, settings);
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetConsoleLevel(LogLevel::Info);
    return WindowHost::Run(settings, [] {
        Storage::Open();
        Zentha::Demo::InstallDemo();
    });
}
