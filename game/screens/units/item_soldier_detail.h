#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_group.h"

struct ItemSoldier {
    explicit ItemSoldier(int indexID) : indexID(indexID) {}

    int indexID;
};

/// One stat of the unit on the upgrade page. A cleared one keeps its place, unseen.
class ItemSoldierDetail : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> value;
    Ref<WidgetGroup> canvasGroup;

    void Set(const std::shared_ptr<Picture>& picture, std::string_view titleText,
             std::string_view valueText) {
        icon->picture = picture;
        title->SetText(titleText);
        value->SetText(valueText);
        canvasGroup->alpha = 1;
    }

    void Clear() { canvasGroup->alpha = 0; }
};
