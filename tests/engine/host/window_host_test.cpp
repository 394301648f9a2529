/*
 * Runs the window host against a real X server and in two surroundings where it can't work. The
 * display test is disabled by default because it needs a virtual display; another test starts this
 * same program again under xvfb-run with that test enabled. The failure tests run the host in a
 * child process and check its exit code and message.
 */
#include "engine/host/window_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <future>

#include "engine/base/temporary_folder.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/build.h"

namespace {

/// Runs only inside the virtual display that the next test makes.
TEST(WindowHost, DISABLED_OnADisplay) {
    const TemporaryFolder folder;
    std::vector<std::string> seen;
    std::string typed;
    Vec2 size{0};
    std::int64_t hiddenAtFrame = 0;
    std::future<int> player;

    const int code = WindowHost::Run(
        {.title = "WindowUnderTest", .dataFolder = folder.Path(), .size = {270, 480}}, [&] {
            Canvas& canvas = CreateCanvas("Canvas");
            for (auto [name, anchor] :
                 {std::pair("top", Anchor::Top), {"bottom", Anchor::Bottom}}) {
                // A button at either end shows whether the click arrives the right way up.
                AddButton(canvas, name, Place::At(anchor, {0, 0}, {600, 600}))
                    .clicked.Add([&seen, name] { seen.emplace_back(name); });
            }
            Engine& engine = Engine::Current();
            engine.quitting.Add([&] { seen.emplace_back("quit"); });
            engine.pauseChanged.Add([&](bool paused) {
                seen.emplace_back(paused ? "hidden" : "shown");
                // The frame counter is noted on hiding and compared on showing, so it must not
                // have moved in between.
                if (paused) hiddenAtFrame = Clock::Frame();
                EXPECT_EQ(Clock::Frame(), hiddenAtFrame) << "a hidden window ran frames";
            });
            // Runs in each frame and keeps the latest state for the checks after the run. Escape
            // arrives as Key::Back and raises SIGTERM, which must end the run in an orderly way.
            // The limit of 30 seconds keeps a lost key press from hanging the test.
            engine.During(Phase::Present, [&] {
                typed += Input::TypedText();
                size = Screen::Size();
                if (Input::KeyWentDown(Key::Back)) std::raise(SIGTERM);
                if (Clock::RealNow() > 30) Engine::Current().RequestQuit();
            });
            // The script has to run beside the window loop. It waits for the window to appear,
            // hides and shows it, resizes it to 360 x 640, clicks 40 pixels below the top and then
            // types. The future lives outside this callback because its destructor waits for the
            // script to end.
            player = std::async(std::launch::async, [] {
                return std::system(
                    "xdotool search --sync --onlyvisible --name WindowUnderTest sleep 0.5 "
                    "windowunmap --sync sleep 0.5 windowmap --sync windowfocus --sync "
                    "windowsize --sync 360 640 sleep 0.5 mousemove --window %1 180 40 && "
                    "xdotool click 1 sleep 0.5 key h i Escape");
            });
        });

    EXPECT_EQ(code, 0);
    EXPECT_LT(Clock::RealNow(), 30) << "SIGTERM did not end the run";
    // "quit" shows that the signal went through the engine's normal shutdown.
    EXPECT_THAT(seen, testing::ElementsAre("hidden", "shown", "top", "quit"));
    EXPECT_EQ(typed, "hi");
    EXPECT_EQ(size, Vec2(360, 640));
}

// The filter in the command names the test above, so the two must be renamed together.
TEST(WindowHost, ARealWindowRestsWhileHiddenTakesAClickAndKeysAndQuitsOnSigterm) {
    // D-Bus and the X driver are unloaded with memory still held, which would read as leaks.
    const std::string command = fmt::format(
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x1024x24' "
        "'{}' "
        "--gtest_also_run_disabled_tests --gtest_filter=*.DISABLED_OnADisplay",
        std::filesystem::read_symlink("/proc/self/exe").string());
    // Zero means that the inner run passed.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(WindowHost, WithoutADisplayItSaysSoAndFails) {
    // EXPECT_EXIT calls this in a child process, so the changed environment doesn't reach other
    // tests. The start callback exits with 0, which fails the test if the host gets that far.
    const auto run = [] {
        for (const char* name : {"DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        std::_Exit(WindowHost::Run({}, [] { std::_Exit(0); }));
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "^There is no display to open a window on.\n$");
}

TEST(WindowHost, WithoutOpenGlEs3ItSaysSoAndFails) {
    const auto run = [] {
        // SDL's dummy driver can do without a display, so the host gets past that check and fails
        // at the graphics.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::_Exit(WindowHost::Run({}, [] { std::_Exit(0); }));
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(1),
                "^The graphics driver does not offer OpenGL ES 3.\n$");
}

}  // namespace
