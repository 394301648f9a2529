#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

inline namespace engine {
class Button;
class Image;
class Label;
class Picture;
}  // namespace engine

class House;

enum class UpgradeState { Avaible, NotEnoughGold, EnoughGold, Upgrade, Full, Unavailable };

constexpr auto NamesOf(UpgradeState) {
    using enum UpgradeState;
    return std::to_array<EnumName<UpgradeState>>({{Avaible, "Avaible"},
                                                  {NotEnoughGold, "NotEnoughGold"},
                                                  {EnoughGold, "EnoughGold"},
                                                  {Upgrade, "Upgrade"},
                                                  {Full, "Full"},
                                                  {Unavailable, "Unavailable"}});
}

/// The centre house's button that buys the next age. It disappears at the level's last one.
class BtnUpgrade : public Component {
public:
    Ref<SceneObject> lockUpgrade;
    Ref<SceneObject> cancelUpgrade;
    Ref<Button> button;
    Ref<Label> coinUpgrade;
    Ref<Image> processBar;
    Ref<Image> upgradeIcon;
    std::vector<std::shared_ptr<Picture>> upgradeSprites;  ///< By age.

    void Setup(House& house);

    /// `Full` is final until `OnReset`.
    UpgradeState State() const { return curState; }
    void ChangeState(UpgradeState state);

    /// Needs an idle house. The player pays here; the computer has paid before it orders.
    void ButtonUpgrade();

    /// Refunds the player, but not the computer.
    void ButtonCancelUpgrade();

    void OnUpgradeDone(int age);
    void OnCompleteProcessUnit();
    void OnReset();

private:
    bool IsNextAgeLocked() const;
    int Cost() const;

    Ref<House> parent;
    UpgradeState curState = UpgradeState::Avaible;
};
