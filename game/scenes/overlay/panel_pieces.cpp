/*
 * Supplies the measures and shared parts of the tray's panels, so that the hero's and the houses'
 * line up. Headings and cards are placed from the lower left of a root that is exactly four cards
 * and three gaps wide.
 */
#include "game/scenes/overlay/panel_pieces.h"

#include <utility>

#include "game/scenes/kit/kit.h"
#include "game/scenes/overlay/command_tray.h"

namespace Panel {
namespace {

constexpr float CardGap = 12;
constexpr float Width = 4 * CardSize.x + 3 * CardGap;

RectPlacement InHeading(float left, Vec2 size, float lift = 0) {
    // The placement takes a centre, so half the width is added to the left edge: 148 with a width
    // of 290 becomes 293.
    return Place::At(Anchor::BottomLeft, {left + size.x / 2, TitleY + lift}, size);
}

}  // namespace

Rectangle& Root(Under tray, std::string name) {
    return AddRectangle(tray, std::move(name),
                        Place::Against(Anchor::Bottom, {-118, 0}, {Width, TrayHeight}));
}

RectPlacement Cards(int first, int count) {
    const float pitch = CardSize.x + CardGap;
    // Three columns measure three pitches less the last gap, which is three cards and the two gaps
    // between them.
    const Vec2 size{pitch * static_cast<float>(count) - CardGap, CardSize.y};
    return Place::At(Anchor::BottomLeft, {pitch * static_cast<float>(first) + size.x / 2, RowY},
                     size);
}

Heading AddHeading(Under panel) {
    Image& frame = AddImage(panel, "Frame", InHeading(0, Vec2(130), 40), "kit/card_gold");
    Image& portrait = AddIcon(frame, "Portrait", Place::Fill({10, 6, 10, 14}), {});
    Label& name = Kit::Caption(panel, "Name", InHeading(148, {290, 64}), "", 48, Colors::White,
                               TextAlign::Left);
    Image& health = Kit::Bar(panel, "Health", InHeading(480, {300, 48}), Palette::Green);
    AddIcon(panel, "Heart", InHeading(444, Vec2(64)), "icons/heart");
    return {portrait, name, health};
}

Image& Shutter(Under parent, const RectPlacement& placement) {
    Image& shade =
        Kit::Decor(parent, "Shutter", placement, "kit/rounded", Palette::Ink.WithAlpha(0.5f));
    shade.fillMode = FillMode::CounterClockwise;
    // Starts empty, so no shade covers the parent until the fill is raised.
    shade.SetFill(0);
    return shade;
}

}  // namespace Panel
