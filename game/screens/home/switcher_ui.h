#pragma once

#include <string_view>

#include "engine/ui/toggle.h"

inline namespace engine {
class Image;
class Label;
}  // namespace engine

/// The switch for the music, or the one for the sound effects.
class SwitcherUI : public Toggle {
public:
    static constexpr std::string_view ON = "ON";
    static constexpr std::string_view OFF = "OFF";

    bool isMusicToggle = true;
    Ref<Label> stateText;
    Ref<Image> stateImg;

    /// Shows the state and hands it to the audio manager.
    virtual void OnChangeState(bool isOn);

    /// Takes the state from the audio manager.
    virtual void Init();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void ShowState(bool isOn);
};
