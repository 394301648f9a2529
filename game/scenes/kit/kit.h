#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/build.h"
#include "game/scenes/kit/palette.h"

/// The pieces that every screen of the game is made of, so that all of them look and sound alike.
/// Sizes are in units of the 1080 by 1920 canvas.
namespace Kit {

/// One line in the display font, outlined in ink: titles, numbers and the words on buttons.
Label& Caption(Under parent, std::string name, const RectPlacement& placement,
               std::string_view text, float size, Color color = Colors::White,
               TextAlign align = TextAlign::Centre);

/// Wrapped sentences in the body font.
Label& Prose(Under parent, std::string name, const RectPlacement& placement, std::string_view text,
             float size, Color color = Colors::White, TextAlign align = TextAlign::Centre);

/// A picture that fills its rectangle and lets presses through.
Image& Decor(Under parent, std::string name, const RectPlacement& placement,
             std::string_view picture, Color color = Colors::White);

/// A full-screen painting, cropped to any shape of window. It takes presses.
Image& Backdrop(Under parent, std::string_view picture);

/// A banner with a title. The picture is one of "kit/ribbon_*"; it is 170 high.
Label& Ribbon(Under parent, const RectPlacement& placement, std::string_view picture,
              std::string_view title);

enum class Hue { Green, Blue, Gold, Red, Grey };

/// A button with any face, which clicks when pressed.
Button& PlainButton(Under parent, std::string name, const RectPlacement& placement,
                    std::string_view picture = {}, Color color = Colors::White);

/// Gives any button the click.
void AddClickSound(Button& button);

/// A wide button. Its label is the child "Caption"; an icon, if any, stands to the left.
Button& TextButton(Under parent, std::string name, const RectPlacement& placement,
                   std::string_view text, Hue hue = Hue::Green, std::string_view icon = {});

Button& RoundButton(Under parent, std::string name, const RectPlacement& placement,
                    std::string_view icon, Hue hue = Hue::Blue);

/// Looks like a round button, but takes no presses.
Image& RoundBadge(Under parent, std::string name, const RectPlacement& placement,
                  std::string_view icon, Hue hue, Color color = Colors::White);

/// Looks like a wide button, but takes no presses. Gives its label, which is its child.
Label& Plaque(Under parent, std::string name, const RectPlacement& placement, std::string_view text,
              float size, Hue hue);

/// A small flat ground for a number or a few words.
Image& Plate(Under parent, std::string name, const RectPlacement& placement, Color color);

/// An icon and a number on a dark pill, 80 high. Gives the number's label.
Label& Counter(Under parent, std::string name, const RectPlacement& placement,
               std::string_view icon);

/// A track with a bar in it. Gives the bar, whose fill shows the progress.
Image& Bar(Under parent, std::string name, const RectPlacement& placement, Color color);

/// A row of empty stars, each with a lit one on top. Gives the lit ones, from the left.
std::vector<Ref<SceneObject>> Stars(Under parent, const RectPlacement& placement, int count);

/// Slowly turning rays, to put behind a prize.
Image& Rays(Under parent, const RectPlacement& placement, Color color = Palette::Gold);

}  // namespace Kit
