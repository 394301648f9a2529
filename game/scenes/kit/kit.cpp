/*
 * The shared building blocks of the game's screens: labels, images, buttons, counters, bars and
 * stars in one style. Most of them rest on a few basic ones: `Decor` for images that let presses
 * through, `Caption` for outlined text and `PlainButton` for buttons that click. Composite pieces
 * return the part that a caller will want to change, such as the label of a counter or the fill of
 * a bar, and not the outer image.
 */
#include "game/scenes/kit/kit.h"

#include <array>
#include <utility>

#include "engine/base/error.h"
#include "game/scenes/kit/sounds.h"
#include "game/scenes/kit/transitions.h"

namespace Kit {
namespace {

constexpr TextEffects Inked{.outline = 0.09f,
                            .outlineColor = Palette::Ink,
                            .shadow = {0, -0.07f},
                            .shadowColor = Palette::Ink};

/// Covers every canvas from 3:4 to 9:21.
constexpr Vec2 BackdropSize{1440, 2520};

// The names must stand in the order of the `Hue` values. They become part of picture names, so a
// new hue needs an entry here and button pictures to match.
std::string HueName(Hue hue) { return At(std::array{"green", "blue", "gold", "red", "grey"}, hue); }

std::string RoundFace(Hue hue) {
    // Blue is the face without a suffix; red, for example, gives "kit/button_round_red".
    return hue == Hue::Blue ? "kit/button_round" : "kit/button_round_" + HueName(hue);
}

/// A little above the middle, since the face has a lip below.
void AddRoundIcon(Under face, std::string_view icon, Color color = Colors::White) {
    // The icon takes up 62% of the face each way. Its middle is at 0.5 across but 0.53 up.
    AddIcon(face, "Icon", Place::Between({0.19f, 0.22f}, {0.81f, 0.84f}), icon, color);
}

}  // namespace

Label& Caption(Under parent, std::string name, const RectPlacement& placement,
               std::string_view text, float size, Color color, TextAlign align) {
    return AddLabel(parent, std::move(name), placement, text,
                    {.size = size, .align = align, .wrap = false}, color, Inked);
}

// Running text in the body typeface; unlike a caption it has no outline, and wrapping is not
// turned off.
Label& Prose(Under parent, std::string name, const RectPlacement& placement, std::string_view text,
             float size, Color color, TextAlign align) {
    return AddLabel(parent, std::move(name), placement, text,
                    {.typeface = Typeface::Body, .size = size, .align = align}, color);
}

Image& Decor(Under parent, std::string name, const RectPlacement& placement,
             std::string_view picture, Color color) {
    Image& image = AddImage(parent, std::move(name), placement, picture, color);
    // Without this, a decoration lying over a button would swallow its presses.
    image.takesPresses = false;
    return image;
}

Image& Backdrop(Under parent, std::string_view picture) {
    // The surround fills the whole parent in a plain colour, so a canvas larger than the painting
    // shows no gap. The painting is what is returned.
    Image& surround = AddImage(parent, "Backdrop", Place::Fill(), {}, Palette::Night);
    return Decor(surround, "Painting", Place::Centred(BackdropSize), picture);
}

Label& Ribbon(Under parent, const RectPlacement& placement, std::string_view picture,
              std::string_view title) {
    Image& ribbon = Decor(parent, "Ribbon", placement, picture);
    return Caption(ribbon, "Title", Place::Fill({110, 10, 110, 46}), title, 72);
}

void AddClickSound(Button& button) { button.clicked.Bind(PlayClick); }

// Other buttons of the kit are made through this one, which is how they get their click sound.
Button& PlainButton(Under parent, std::string name, const RectPlacement& placement,
                    std::string_view picture, Color color) {
    Button& button = AddButton(parent, std::move(name), placement, picture, color);
    AddClickSound(button);
    return button;
}

Button& TextButton(Under parent, std::string name, const RectPlacement& placement,
                   std::string_view text, Hue hue, std::string_view icon) {
    Button& button = PlainButton(parent, std::move(name), placement, "kit/button_" + HueName(hue));
    // Icon and caption are scaled from the button's height as it is now; a later resize does not
    // change them. At a height of 140 the caption is 56 and the icon 86.8, which moves the
    // caption's left margin from 30 to 116.8.
    const float height = button.Rect().Height();
    Margins margins{30, 10, 30, 22};
    if (!icon.empty()) {
        const float iconSize = height * 0.62f;
        AddIcon(button, "Icon", Place::Against(Anchor::Left, {26, 6}, Vec2(iconSize)), icon);
        margins.left += iconSize;
    }
    Caption(button, "Caption", Place::Fill(margins), text, height * 0.4f);
    return button;
}

Button& RoundButton(Under parent, std::string name, const RectPlacement& placement,
                    std::string_view icon, Hue hue) {
    Button& button = PlainButton(parent, std::move(name), placement, RoundFace(hue));
    AddRoundIcon(button, icon);
    return button;
}

// Looks like a round button but takes no presses. The colour tints face and icon alike.
Image& RoundBadge(Under parent, std::string name, const RectPlacement& placement,
                  std::string_view icon, Hue hue, Color color) {
    Image& badge = Decor(parent, std::move(name), placement, RoundFace(hue), color);
    AddRoundIcon(badge, icon, color);
    return badge;
}

Label& Plaque(Under parent, std::string name, const RectPlacement& placement, std::string_view text,
              float size, Hue hue) {
    // The larger margin below keeps the text on the face, above its lip.
    Image& face = Decor(parent, std::move(name), placement, "kit/button_" + HueName(hue));
    return Caption(face, "Caption", Place::Fill({24, 8, 24, 20}), text, size);
}

Image& Plate(Under parent, std::string name, const RectPlacement& placement, Color color) {
    Image& plate = Decor(parent, std::move(name), placement, "kit/rounded", color);
    plate.borderScale = 0.7f;
    return plate;
}

Label& Counter(Under parent, std::string name, const RectPlacement& placement,
               std::string_view icon) {
    Image& pill = Decor(parent, std::move(name), placement, "kit/pill");
    AddIcon(pill, "Icon", Place::At(Anchor::Left, {26, 0}, Vec2(92)), icon);
    // The wide left margin keeps the number clear of the icon.
    return Caption(pill, "Amount", Place::Fill({76, 4, 22, 4}), "0", 46);
}

Image& Bar(Under parent, std::string name, const RectPlacement& placement, Color color) {
    Image& track = Decor(parent, std::move(name), placement, "kit/bar_track");
    // Inset by 6 units so that the track shows as a rim. The colour applies to the fill alone.
    Image& bar = Decor(track, "Fill", Place::Fill(6), "kit/bar_fill", color);
    bar.fillMode = FillMode::FromLeft;
    return bar;
}

std::vector<Ref<SceneObject>> Stars(Under parent, const RectPlacement& placement, int count) {
    Rectangle& row = AddRectangle(parent, "Stars", placement);
    // Each star gets an equal share of the row: with three, they start at 0, 1/3 and 2/3 of the
    // width. A count of 0 gives an empty list, as the loop never runs.
    const float share = 1.0f / static_cast<float>(count);
    std::vector<Ref<SceneObject>> lit;
    for (int i = 0; i < count; ++i) {
        const float left = share * static_cast<float>(i);
        Image& socket = AddIcon(row, "Socket", Place::Between({left, 0}, {left + share, 1}),
                                "icons/star_empty");
        // Only the lit stars are returned. Each lies over an empty socket, which remains visible
        // when its star is hidden.
        lit.emplace_back(AddIcon(socket, "Star", Place::Fill(), "icons/star").Object());
    }
    return lit;
}

Image& Rays(Under parent, const RectPlacement& placement, Color color) {
    Image& rays = Decor(parent, "Rays", placement, "kit/rays", color.WithAlpha(0.55f));
    Spin(rays.Object(), 24);
    return rays;
}

}  // namespace Kit
