/*
 * Makes the widgets that menu pages share: star bars, card bars, stat cells and live previews of
 * models. The first three build their parts and store them in a component that the caller fills
 * later. A preview is a small studio in the world, where a camera draws a turntable into a picture
 * that the interface shows. The caller gets both the picture and the stand for the model, and
 * BindCelebration uses the two together.
 */
#include "game/scenes/menu/menu_widgets.h"

#include <cmath>
#include <numbers>

#include "engine/motion/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/ui/layout.h"
#include "game/data/game_data.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"

namespace {

constexpr int PreviewPixels = 900;

/// The world units that a preview shows from bottom to top.
constexpr float PreviewSpan = 11.6f;
constexpr float CameraDistance = 30;
constexpr float CameraPitch = 12;

/// Far enough apart that no camera sees another's model.
constexpr float StudioSpacing = 200;

void AddStudioCamera(SceneObject& studio, std::shared_ptr<Picture> target) {
    SceneObject& object = studio.AddChild("Camera");
    const Quat rotation = FromEuler({CameraPitch, 180, 0});
    // Aims above the ground so that height 0 appears about PreviewFloor of the way up the picture.
    // The home page relies on this to set the champion on its dais.
    const Vec3 lookedAt{0, PreviewSpan * (0.5f - PreviewFloor), 0};
    object.SetLocalRotation(rotation);
    object.SetLocalPosition(lookedAt - rotation * Axis::Forward * CameraDistance);

    auto& camera = object.Add<Camera>();
    // The angle that takes in PreviewSpan at the model's distance: 2 * atan(5.8 / 30), about 21.9
    // degrees. Changing the distance alone therefore keeps the model's size in the picture.
    camera.fieldOfView = glm::degrees(2 * std::atan(PreviewSpan / 2 / CameraDistance));
    // The camera sees from 15 to 60 units away, with the model at 30, so a studio 200 units off is
    // out of reach.
    camera.nearDistance = CameraDistance / 2;
    camera.farDistance = CameraDistance * 2;
    camera.target = std::move(target);
}

/// Turns slowly from side to side, about a three-quarter view.
void PoseTurntable(SceneObject& turntable, float progress) {
    // A full sine wave ends where it began, so the loop is seamless. The angle swings between -36
    // and -4 degrees.
    const float sway = std::sin(progress * 2 * std::numbers::pi_v<float>);
    turntable.SetLocalRotation(FromEuler({0, -20 + 16 * sway, 0}));
}

}  // namespace

EvolveProgressBarUI& AddStarBar(Under parent, const RectPlacement& placement, int count) {
    SceneObject& object = AddRectangle(parent, "StarBar", placement).Object();
    auto& bar = object.Add<EvolveProgressBarUI>();
    bar.starts = Kit::Stars(object, Place::Fill(), count);
    return bar;
}

LevelProgessBarUI& AddCardBar(Under parent, const RectPlacement& placement) {
    Rectangle& area = AddRectangle(parent, "CardBar", placement);
    // The parts are sized from this one reading: a bar 64 high gets an icon of about 77 and text
    // of about 40. They do not follow a later change of height.
    const float height = area.Height();
    auto& bar = area.Object().Add<LevelProgessBarUI>();
    bar.fill = Kit::Bar(area, "Track", Place::Fill(), Palette::Green);
    bar.number = Kit::Caption(area, "Number", Place::Fill({height * 0.6f, 0, height * 0.6f, 0}), {},
                              height * 0.62f);
    AddIcon(area, "Icon", Place::At(Anchor::Left, {height * 0.2f, 0}, Vec2(height * 1.2f)),
            "icons/card");
    Image& arrow =
        AddIcon(area, "Full", Place::At(Anchor::Right, {-height * 0.2f, 2}, Vec2(height * 1.1f)),
                "icons/upgrade");
    // The arrow pulses all along; fullNotice lets the bar's component show or hide it.
    Kit::Pulse(arrow.Object(), 0.2f);
    bar.fullNotice = arrow.Object();
    return bar;
}

ItemSoldierDetail& MakeStat(SceneObject& object) {
    Rectangle::Of(object);
    auto& stat = object.Add<ItemSoldierDetail>();
    stat.canvasGroup = object.Add<WidgetGroup>();
    Kit::Decor(object, "Well", Place::Fill(), "kit/inset");
    stat.icon = AddIcon(object, "Icon", Place::At(Anchor::Left, {54, 0}, Vec2(72)), {});
    // The title and the value both begin 100 from the left, clear of the icon, which ends at 54 +
    // 36 = 90.
    stat.title = Kit::Prose(object, "Title", Place::Between({0, 0.54f}, {1, 1}, {100, 8, 10, 0}),
                            {}, 30, Palette::Muted, TextAlign::Left);
    stat.value = Kit::Caption(object, "Value", Place::Between({0, 0}, {1, 0.58f}, {100, 0, 10, 6}),
                              {}, 44, Colors::White, TextAlign::Left);
    return stat;
}

void MakeStatGrid(SceneObject& object) {
    auto& grid = object.Add<GridLayout>();
    grid.cellSize = {296, 102};
    grid.spacing = {12, 12};
    grid.columns = 3;
}

Preview AddPreview(Under parent, const RectPlacement& placement, int studio, Plinth plinth) {
    Image& picture = AddIcon(parent, "Preview", placement, {});
    // The camera draws into this same picture, so the widget shows the model live.
    picture.picture = Picture::CreateTarget(PreviewPixels, PreviewPixels);

    // The room is an object of its own in the world, not a child of the widget. Each preview alive
    // at the same time needs its own studio number, since that alone sets the room's place.
    SceneObject& room = SceneObject::Create("PreviewStudio");
    room.SetPosition({StudioSpacing * static_cast<float>(studio), 0, 0});
    AddStudioCamera(room, picture.picture);

    SceneObject& turntable = room.AddChild("Turntable");
    turntable.Add<ClipPlayer>(MotionClip{"sway", 9, true, PoseTurntable}).playsOnEnable = true;
    // The pedestal and the stand are both children of the turntable, so they sway together.
    if (plinth == Plinth::Pedestal) {
        turntable.AddChild("Pedestal")
            .Add<ModelRenderer>(Model::Load("props/pedestal"),
                                Material{.accent = GameData::Current().hardData.playerColor});
    }
    return {picture, turntable.AddChild("Stand").Add<ModelStand>()};
}

void BindCelebration(Event<>& event, const Preview& preview) {
    // The burst is made once and played again at each event, together with the sound and the
    // model's cheer.
    Burst& stars = Kit::Fountain(preview.picture, {0, -80}, "icons/star");
    stars.count = 22;
    stars.pieceSize = 52;
    stars.speed = 1700;
    stars.spread = 75;
    stars.emitTime = 0.08f;
    stars.lifeTime = 0.9f;
    event.Bind(stars, &Burst::Play);
    Kit::BindSound(event, "level_up");
    event.Bind(preview.stand, &ModelStand::Cheer);
}
