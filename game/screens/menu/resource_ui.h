#pragma once

#include "engine/scene/component.h"

inline namespace engine {
class Label;
}

/// Keeps the menu's gold and gem labels in step with the save.
class ResourceUI : public Component {
public:
    Ref<Label> currencyTxt;
    Ref<Label> gemTxt;

private:
    void OnStart() override;
};
