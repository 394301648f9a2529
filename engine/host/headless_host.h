#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/temporary_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"
#include "engine/scene/engine.h"

inline namespace engine {

class OffscreenView;

struct HeadlessSettings {
    /// A temporary folder is made when this is empty.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Vec2 size{540, 960};
    int fps = 60;
    Clock::CalendarTime calendar =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);
};

/// Runs an engine with no window, one fixed frame at a time and as fast as it can.
class HeadlessHost {
public:
    explicit HeadlessHost(const HeadlessSettings& settings = {});
    ~HeadlessHost();

    void Step(int frames = 1);

    /// Steps through that much real time.
    void Run(double seconds);

    /// Steps until the condition holds. False when the real time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// Sends the app to the background, or brings it back.
    void SetInBackground(bool inBackground);

    double FrameSeconds() const { return frameSeconds; }

    /// Draws the present state off screen. Until one of these is called, no driver is touched.
    FrameStats Draw();

    /// The same, giving the picture. Each pixel is the mean of `supersampling` squared.
    Bitmap Screenshot(int supersampling = 2);

private:
    OffscreenView& View();

    std::unique_ptr<OffscreenView> view;
    std::optional<TemporaryFolder> ownFolder;
    Engine engine;
    double frameSeconds;
};

}  // namespace engine
