#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/screens/page.h"

inline namespace engine {
class Label;
}

/// One thing that the unlock notice can show. Its id is the unit's `UnitIndex`.
class FeatureItem : public Component {
public:
    int id = 0;
};

/// Tells the player of new units, and holds the game still until it is closed.
class UnlockFeaturePanel : public Page {
public:
    Ref<Label> messageTxt;
    std::vector<Ref<FeatureItem>> features;

    /// Throws for an id that no item carries.
    void ShowFeatures(std::string_view msg, std::span<const int> featureIDs);

    void OnHide() override;
};
