#pragma once

#include <string>
#include <string_view>

#include "engine/ui/build.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/units/item_soldier_detail.h"
#include "game/screens/units/progress_bars.h"

// The pieces that the units and heroes pages share.

EvolveProgressBarUI& AddStarBar(Under parent, const RectPlacement& placement, int count);

/// A bar with "3/4" on it. An arrow bounces at its end once it is full.
LevelProgessBarUI& AddCardBar(Under parent, const RectPlacement& placement);

/// Makes an object of about 320 by 100 a stat: an icon, and a title over a value.
ItemSoldierDetail& MakeStat(SceneObject& object);

/// Gives an object's children the places of a grid of stats, three across.
void MakeStatGrid(SceneObject& object);

/// A live picture of a unit, and the stand to put its model on. The model's feet are at
/// `PreviewFloor` of the picture's height.
struct Preview {
    Image& picture;
    ModelStand& stand;
};

inline constexpr float PreviewFloor = 0.17f;

enum class Plinth { None, Pedestal };

/// Each preview of a scene needs a `studio` number of its own.
Preview AddPreview(Under parent, const RectPlacement& placement, int studio, Plinth plinth);

/// Has an event ring out and set off a fountain of stars, while the preview's model cheers.
void BindCelebration(Event<>& event, const Preview& preview);
