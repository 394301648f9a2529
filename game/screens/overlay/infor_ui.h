/*
 * Shows and hides a panel by switching its whole object on and off; the house variant adds a
 * health bar filled from outside.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// The panel that describes what is selected.
class InforUI : public Component {
public:
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
};

class InforHouseUI : public InforUI {
public:
    Ref<Image> fillHp;

    void SetHpFill(float fill) { fillHp->SetFill(fill); }
};
