/*
 * Fills the developer's switches from a JSON resource and keeps them in one shared object.
 * `Instance` loads the file on the first call that finds it; after that the setters change only
 * the copy in memory and notify the listener.
 */
#include "framework/core/diagnostics/dev_setting.h"

#include <string_view>

#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"
#include "engine/storage/resources.h"

static void ReadConfig(ConfigReader& in, DevSetting::Directive& directive) {
    in.Required("name", directive.name);
    in.Optional("enabled", directive.enabled);
    in.Optional("color", directive.color);
}

static void ReadConfig(ConfigReader& in, DevSetting::Profile& profile) {
    in.Optional("name", profile.name);
    in.Optional("serverUrl", profile.serverUrl);
    in.Optional("crashEmail", profile.crashEmail);
    in.Optional("enableLog", profile.enableLog);
    in.Optional("enableDraw", profile.enableDraw);
    in.Optional("showFPS", profile.showFPS);
    in.Optional("enableCheat", profile.enableCheat);
    in.Optional("enableCheatTime", profile.enableCheatTime);
    in.Optional("defines", profile.defines);
    in.Optional("testUserId", profile.testUserId);
    in.Optional("testUserName", profile.testUserName);
    in.Optional("testEmail", profile.testEmail);
}

DevSetting& DevSetting::Instance() {
    constexpr std::string_view file = "config/DevSetting.json";
    DevSetting& settings = EngineLocal<DevSetting>();
    // While the file is missing, each call looks for it again, and a later load replaces the whole
    // profile. The flag is set after the load, so a file that throws is tried again on the next
    // call.
    if (!settings.isLoaded && Resources::Exists(file)) {
        settings.profile = LoadConfig<Profile>(file);
        settings.isLoaded = true;
    }
    return settings;
}

void DevSetting::Set(bool& field, bool value) {
    // The field is written first, so that the listener already reads the new value.
    field = value;
    if (onSettingsChanged) onSettingsChanged();
}
