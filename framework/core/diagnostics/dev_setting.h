#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"

/// The developer's switches, from config/DevSetting.json. Changes last until the game is closed.
class DevSetting {
public:
    /// A named define kept with the profile.
    struct Directive {
        std::string name;
        bool enabled = true;
        Color color = Colors::White;
    };

    struct Profile {
        std::string name;
        std::string serverUrl;
        std::string crashEmail;
        bool enableLog = false;   ///< The framework's logger writes.
        bool enableDraw = false;  ///< The framework's debug shapes are drawn.
        bool showFPS = false;
        bool enableCheat = false;
        bool enableCheatTime = false;
        std::vector<Directive> defines;
        std::string testUserId;
        std::string testUserName;
        std::string testEmail;
    };

    /// Loaded on first use. While the file is missing every switch is off; a bad file throws.
    static DevSetting& Instance();

    const std::string& CrashEmail() const { return profile.crashEmail; }
    const std::string& ServerUrl() const { return profile.serverUrl; }

    bool EnableLog() const { return profile.enableLog; }
    bool EnableDraw() const { return profile.enableDraw; }
    bool ShowFPS() const { return profile.showFPS; }
    bool EnableCheat() const { return profile.enableCheat; }
    bool EnableCheatTime() const { return profile.enableCheatTime; }

    void SetEnableLog(bool value) { Set(profile.enableLog, value); }
    void SetEnableDraw(bool value) { Set(profile.enableDraw, value); }
    void SetShowFPS(bool value) { Set(profile.showFPS, value); }
    void SetEnableCheat(bool value) { Set(profile.enableCheat, value); }
    void SetEnableCheatTime(bool value) { Set(profile.enableCheatTime, value); }

    /// Called after every setter, even one that changes nothing.
    std::function<void()> onSettingsChanged;
    Profile profile;

private:
    void Set(bool& field, bool value);

    bool isLoaded = false;
};
