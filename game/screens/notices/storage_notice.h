#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// Tells the player of each problem with the save, one at a time and in whatever scene is loaded.
/// The game stands still until the message is dismissed.
class StorageNotice : public Component {
public:
    Ref<SceneObject> dialog;
    Ref<Label> title;
    Ref<Label> message;

    void Dismiss() { SetOpen(false); }

private:
    void OnFrame() override;
    void OnDestroy() override { Dismiss(); }

    void SetOpen(bool open);

    std::size_t problemsShown = 0;
    bool isOpen = false;
};
