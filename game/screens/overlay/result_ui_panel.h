/*
 * Writes the name of a result into a label before it activates the object, so the text is in place
 * when it shows.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/screens/overlay/battle_result.h"

/// Names the battle's result in a label.
class ResultUIPanel : public Component {
public:
    Ref<Label> notificationContentTxt;

    void Show(BattleResult result) {
        notificationContentTxt->SetText(NameOf(result));
        Object().SetActive(true);
    }

    void Hide() { Object().SetActive(false); }
};
