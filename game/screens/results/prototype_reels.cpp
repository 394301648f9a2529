/*
 * Rolls the children of each reel downwards and deals them into fixed places when it stops.
 * `Slots` starts all its reels at a key press, and a routine then stops them in order. `startSpin`
 * stays set until the last one has stopped, which keeps a second routine from running beside the
 * first.
 */
#include "game/screens/results/prototype_reels.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/host/input.h"

namespace {

constexpr float StripLength = 600;

void SetWorldHeight(SceneObject& object, float y) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

// Removes the offset it draws, so no two children of one deal share a place. The list must not be
// empty.
float TakeAny(std::vector<float>& offsets) {
    const int index = Random::Game().Int(0, static_cast<int>(offsets.size()));
    const float offset = At(offsets, index);
    offsets.erase(offsets.begin() + index);
    return offset;
}

}  // namespace

void Reel::RandomPosition() { Deal({200, 100, 0, -100, -200, -300}, nullptr); }

void Reel::AlignMiddle(std::string_view color) {
    const auto& children = Object().Children();
    const auto middle = std::ranges::find(children, color, &SceneObject::Name);
    // The offset 0 is missing because it belongs to the middle child. Without a child of that name
    // the centre stays free, and the five offsets have to do for all the children.
    Deal({200, 100, -100, -200, -300}, middle == children.end() ? nullptr : *middle);
}

void Reel::OnStart() {
    spin = false;
    speed = 1500;
}

void Reel::OnFrame() {
    if (!spin) return;
    for (SceneObject* child : Object().Children()) {
        const float y = child->Position().y - Clock::Delta() * static_cast<float>(speed);
        // Moving up by the whole strip keeps the spacing: a child that gets to -10 goes on at 590.
        SetWorldHeight(*child, y <= 0 ? y + StripLength : y);
    }
}

void Reel::Deal(std::vector<float> offsets, const SceneObject* middle) {
    const float centre = Ref(Object().Parent())->Position().y;
    for (SceneObject* child : Object().Children()) {
        SetWorldHeight(*child, child == middle ? centre : centre + TakeAny(offsets));
    }
}

void Slots::OnFrame() {
    if (startSpin || !Input::KeyWentDown(Key{'k'})) return;
    startSpin = true;
    StartRoutine(Spinning());
}

Routine Slots::Spinning() {
    for (const Ref<Reel>& each : reel) each->spin = true;
    for (std::size_t i = 0; i < reel.size(); ++i) {
        // Each wait begins when the reel before has stopped, so the waits add up.
        co_await Seconds(Random::Game().Int(1, 3));
        reel[i]->spin = false;
        reel[i]->AlignMiddle(color);
    }
    startSpin = false;
}
