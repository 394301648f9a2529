#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/screens/map/land_interfaces.h"

/// The row of stars under a level's button.
class RateUIElement : public Component, public IRate {
public:
    std::vector<Ref<SceneObject>> startList;

    int Rate() const override { return rate; }
    void SetRate(int value) override { rate = value; }

    /// A count above the number of stars lights them all.
    void RateIt(int stars) override {
        Show();
        for (int i = 0; const Ref<SceneObject>& star : startList) star->SetActive(i++ < stars);
    }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    int rate = 0;
};
