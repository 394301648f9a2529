/*
 * Builds the template of the badge shown over a house. A pivot carries a small canvas in the
 * world, on which the rim, disc, ring, icon and count are laid, and HouseTrainningUI receives
 * references to the parts that change.
 */
#include "game/scenes/templates/training_badge_template.h"

#include "engine/base/error.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "game/battle/houses/house_trainning_ui.h"
#include "game/scenes/kit/kit.h"

namespace {

/// From the point over the door, where the badge is placed, back to the house itself.
constexpr Vec3 TowardsHouse{0, 0, -8};
// Lets the face be laid out in pixels: its 130 become 130 * 0.037 = 4.81 world units.
constexpr float WorldUnitsPerPixel = 0.037f;

void BuildBadge(SceneObject& root) {
    auto& badge = root.Add<HouseTrainningUI>();
    badge.tf = root.AddChild("Pivot");
    badge.tf->SetLocalPosition(TowardsHouse);
    // The pivot starts switched off, which hides the whole badge while the component on the root
    // stays active.
    badge.tf->SetActive(false);

    Rectangle& face = AddRectangle(*badge.tf, "Face", Place::Centred(Vec2(130)));
    face.Object().SetLocalScale(Vec3(WorldUnitsPerPixel));
    face.Object().Add<Canvas>(CanvasMode::World).overEverything = true;

    Kit::Decor(face, "Rim", Place::Fill(), "kit/circle", Palette::Ink);
    Kit::Decor(face, "Disc", Place::Fill(18), "kit/circle", Palette::Parchment);
    badge.fillImage = Kit::Decor(face, "Ring", Place::Fill(4), "kit/ring", Palette::Gold);
    badge.fillImage->fillMode = FillMode::CounterClockwise;
    badge.iconImage = AddIcon(face, "Icon", Place::Fill(27), {});
    At(badge.icons, HouseTrainningState::Upgrade) = Picture::Load("icons/upgrade");

    // The plate reaches over the lower right of the face: 52 + 34 = 86 across, where the face ends
    // at 65.
    Image& count = Kit::Decor(face, "Count", Place::Centred(Vec2(68), {52, -44}), "kit/badge");
    // Refers to the plate and not to the number alone, so switching it off hides both.
    badge.textObject = count.Object();
    badge.amountText = Kit::Caption(count, "Number", Place::Fill(6), "0", 44);
}

}  // namespace

HouseTrainningUI& TrainingBadgeTemplate() {
    return Templates::Once<HouseTrainningUI>("Markers/TrainingBadge", BuildBadge);
}
