/*
 * Builds the template of the health bar from two flat strips, a dark background and a coloured
 * fill, and gives HealthBar the references and the two sides' colours.
 */
#include "game/scenes/templates/health_bar_template.h"

#include "engine/render/world_sprite.h"
#include "engine/scene/templates.h"
#include "game/battle/units/health_bar.h"
#include "game/scenes/kit/palette.h"

namespace {

/// The bar's own scale is wide and flat, so an even rim takes unequal shares of it.
constexpr Vec2 Rim{0.2f / HealthBar::originScale.x, 0.2f / HealthBar::originScale.y};

WorldSprite& AddStrip(SceneObject& object, int sortingOrder) {
    auto& strip = object.Add<WorldSprite>();
    strip.sortingOrder = sortingOrder;
    strip.overEverything = true;
    return strip;
}

void BuildHealthBar(SceneObject& root) {
    auto& bar = root.Add<HealthBar>();
    bar.playerColor = Color::Rgb(0x59c8ff);
    bar.botColor = Color::Rgb(0xff4d45);
    bar.tf = root.AddChild("Bar");

    // The fill is sorted at 101, one above the background, so that it is drawn over it.
    bar.bg = AddStrip(*bar.tf, 100);
    bar.bg->color = Palette::Ink;
    // Rim is divided by the bar's scale beforehand, so width and height both grow by 0.2 once that
    // scale applies.
    bar.bg->size += Rim;

    SceneObject& leftEnd = bar.tf->AddChild("Fill");
    // The fill hangs from the left end of a bar one unit wide, and its pivot lies on its own left
    // edge. A change of its width therefore moves the right edge alone.
    leftEnd.SetLocalPosition({-0.5f, 0, 0});
    bar.fill = AddStrip(leftEnd, 101);
    bar.fill->pivot = {0, 0.5f};
}

}  // namespace

HealthBar& HealthBarTemplate() {
    return Templates::Once<HealthBar>("Markers/HealthBar", BuildHealthBar);
}
