#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// A plainer slot machine for trying out reel art. The result pages use `SlotMachine`.

/// Rolls its children, six at most, down the screen.
class Reel : public Component {
public:
    bool spin = false;
    int speed = 0;

    /// Deals the children out over the reel's six places.
    void RandomPosition();

    /// The same, with the first child of that name in the middle.
    void AlignMiddle(std::string_view color);

private:
    void OnStart() override;
    void OnFrame() override;

    void Deal(std::vector<float> offsets, const SceneObject* middle);
};

/// Spins its reels at a press of the K key, and stops them one by one on the same symbol.
class Slots : public Component {
public:
    std::vector<Ref<Reel>> reel;
    bool startSpin = false;
    std::string color;

private:
    void OnStart() override { startSpin = false; }
    void OnFrame() override;

    Routine Spinning();
};
