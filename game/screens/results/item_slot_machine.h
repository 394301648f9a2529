#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One prize on a reel.
struct ItemSlotData {
    std::shared_ptr<Picture> Icon;
    int amount = 0;
    std::string name;
};

/// The view of one prize on a reel.
class ItemSlotMachine : public Component {
public:
    Ref<Rectangle> rtf;
    Ref<Image> image;
    Ref<Label> text;
    Ref<Label> nameTxt;
};
