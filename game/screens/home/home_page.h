#pragma once

#include "game/screens/page.h"

inline namespace engine {
class Button;
}

class ModelStand;

/// The menu's first page: the player's champion before the castle, and the ways onward.
class HomePage : public Page {
public:
    Ref<Button> m_ButtonSetting;
    Ref<Button> m_ButtonDailyLogin;
    Ref<Button> m_ButtonWorldMap;
    Ref<ModelStand> championStand;

    /// The chosen hero, or the first soldier until there is one.
    void ShowChampion();

    void OnSettingButton();
    void OnDailyLoginButton();

    /// The scene binds the button to the map itself.
    void OnWorldMapButton() {}

    /// For developers: empties the preferences. The saved progress stays.
    static void RemoveAllKey();

private:
    void OnStart() override;
};
