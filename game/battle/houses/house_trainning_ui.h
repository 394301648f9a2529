#pragma once

#include <array>
#include <memory>

#include "game/battle/pools/basic_unit.h"

inline namespace engine {
class Image;
class Label;
class Picture;
}  // namespace engine

enum class HouseTrainningState { Trainning, Upgrade };

/// The badge over a player's house that tells what it is busy with. Hiding switches off only `tf`,
/// so the pool never takes a hidden badge for a free one.
class HouseTrainningUI : public BasicUnit {
public:
    Ref<SceneObject> tf;  ///< All that is seen; it turns towards the camera.
    Ref<Image> fillImage;
    Ref<Image> iconImage;
    Ref<SceneObject> textObject;
    Ref<Label> amountText;
    HouseTrainningState state = HouseTrainningState::Trainning;
    std::array<std::shared_ptr<Picture>, 2> icons;  ///< By state.

    /// The badge shows while the amount is above 0.
    int Amount() const { return amount; }
    void SetAmount(int value);

    void UpdateFill(float fraction);
    void SetIcon(std::shared_ptr<Picture> picture);

private:
    int amount = 0;
};
