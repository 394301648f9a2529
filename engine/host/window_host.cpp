/*
 * Runs an engine in an SDL window. Each turn of the loop hands the waiting SDL events to
 * InputFeed, Screen or the engine and then steps the engine, whose Draw phase calls back here to
 * paint and present. While the window is minimised the loop waits for events and takes no steps.
 * Mouse and finger positions are converted to screen pixels from the bottom left before they are
 * reported.
 */
#include "engine/host/window_host.h"

#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/host/gl_window.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/gl/painter.h"
#include "engine/scene/engine.h"
#include "engine/storage/storage.h"

inline namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// The back key and the keypad's Enter have SDL codes outside ASCII, so they are mapped by hand.
// Codes 1 to 127 pass unchanged, so SDL's 97 becomes Key{'a'}; others, such as the arrow keys,
// give nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_AC_BACK) return Key::Back;
    if (code == SDLK_KP_ENTER) return Key::Enter;
    return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
}

class WindowLoop {
public:
    explicit WindowLoop(const WindowSettings& settings)
        : window(settings.title, settings.size),
          engine({.dataFolder = settings.dataFolder,
                  .seed = std::random_device()(),
                  .calendar = std::chrono::system_clock::now(),
                  .headless = false}) {
        Storage::Open();
        if (!settings.icon.empty()) window.SetIcon(Picture::Load(settings.icon)->ReadPixels());
        // Done before the game's start function runs, so that it sees the window's real size and
        // not Screen's default.
        FitScreen();
        engine.During(Phase::Draw, [this] { Draw(); });
    }

    void Run() {
        // Taken here, so that the time spent on loading and in the start function does not count
        // in the first frame.
        lastFrame = WallClock::now();
        while (!engine.IsQuitRequested()) {
            SDL_Event event;
            if (minimised) {
                // Sleeps until an event comes, but for 250 ms at most, so the quit request is
                // looked at again without a busy loop.
                if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
                continue;
            }
            while (SDL_PollEvent(&event)) Handle(event);
            // Asked again because an event handled just above may have minimised the window.
            if (!minimised) Step();
        }
    }

private:
    // The pause at the end is counted from the frame's start, so the work and any wait in Present
    // use it up. At 60 Hz it ends 0.95 / 60 s, about 15.8 ms, after `now`; a frame that took
    // longer does not sleep.
    void Step() {
        const auto now = WallClock::now();
        const auto elapsed = now - std::exchange(lastFrame, now);
        // The steady clock stands while the machine sleeps, and the date must not.
        Clock::SetCalendar(std::chrono::system_clock::now() - elapsed);
        engine.Step(Duration(elapsed).count());

        // Just short of the display's own pace, for drivers that do not wait for it.
        std::this_thread::sleep_until(now + Duration(0.95 / refreshRate));
    }

    void Draw() {
        const glm::ivec2 size = window.SizeInPixels();
        // Framebuffer 0 is the window's own.
        painter.Paint({0, size.x, size.y});
        window.Present();
    }

    void FitScreen() {
        Screen::SetSize(window.SizeInPixels());
        Screen::SetDisplaySize(window.DisplaySize());
        // Read again with the size, since a window moved to another display may get another pace.
        refreshRate = window.RefreshRate();
    }

    /// SDL reports SIGTERM and SIGINT as a request to quit, too.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            // Only a request: the remaining events are still handled, and the loop ends when it
            // next checks its condition.
            case SDL_QUIT: return engine.RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_MOUSEMOTION:
                return InputFeed::Move(FromPoints(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_MOUSEWHEEL: return InputFeed::Turn(event.wheel.preciseY);
            case SDL_FINGERDOWN: return Feed(InputFeed::Press, event.tfinger);
            case SDL_FINGERMOTION: return Feed(InputFeed::Move, event.tfinger);
            case SDL_FINGERUP: return Feed(InputFeed::Lift, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
            default: return;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return FitScreen();
            case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Keys and fingers let go while another window has the focus may not be reported
                // here, and would seem held for ever.
                InputFeed::CancelAll();
                return engine.SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
            default: return;
        }
    }

    void SetMinimised(bool value) {
        minimised = value;
        // Must follow the assignment: only going out of sight cancels input, and coming back does
        // not.
        if (minimised) InputFeed::CancelAll();
        engine.SetPaused(minimised);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const auto report = event.state == SDL_PRESSED ? InputFeed::Press : InputFeed::Lift;
        report(FromPoints(event.x, event.y), 0);
    }

    static void HandleKey(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = KeyOf(event.keysym.sym);
        // SDL repeats the key-down event while a key is held; only the first one is a press.
        if (!key || event.repeat) return;
        (event.state == SDL_PRESSED ? InputFeed::PressKey : InputFeed::LiftKey)(*key);
    }

    /// Finger 0 is the mouse's.
    static void Feed(void (*report)(Vec2, int), const SDL_TouchFingerEvent& event) {
        // SDL gives finger positions as shares of the window from its top left, so y is flipped:
        // (0.25, 0.25) on 540 by 960 becomes (135, 720). The id is cut to 16 bits and raised by
        // one, which gives 1 to 65536 and keeps clear of the mouse's 0.
        report(Vec2(event.x, 1 - event.y) * Screen::Size(),
               static_cast<int>(event.fingerId & 0xffff) + 1);
    }

    Vec2 FromPoints(int x, int y) const {
        // Mouse positions are whole points, which may be larger than pixels, so they go through a
        // share of the window. The half aims at the point's middle: in a window 960 points high, y
        // = 959 gives a share of 959.5 / 960 and, once flipped, lands half a point above the
        // bottom.
        const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(window.SizeInPoints());
        return Vec2(share.x, 1 - share.y) * Screen::Size();
    }

    // The order matters: the window is made before the painter that draws into it, and the engine
    // is destroyed first, while the window and painter that its Draw callback uses still exist.
    GlWindow window;
    Painter painter;
    Engine engine;
    WallClock::time_point lastFrame;
    int refreshRate = 60;
    bool minimised = false;
};

}  // namespace

int WindowHost::Run(const WindowSettings& settings, const std::function<void()>& start) {
    try {
        WindowLoop loop(settings);
        // Runs once the loop is built, so the engine, the storage and the screen's size are ready
        // for the game.
        start();
        loop.Run();
        return 0;
    } catch (const std::exception& failure) {
        // Failures while frames run end here too, after the loop has been destroyed.
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}

}  // namespace engine
