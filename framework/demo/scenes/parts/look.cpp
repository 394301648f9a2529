/*
 * Builds the captions, prose, windows and tapping hand that the demo's pages share. Prose and
 * Readout send their text through WithCodePickedOut, which turns backticks into colour tags, while
 * Caption shows its text as given.
 */
#include "framework/demo/scenes/parts/look.h"

#include <cmath>
#include <numbers>

#include "engine/base/text.h"
#include "engine/motion/clip_player.h"

namespace Zentha::Demo::Look {
namespace {

// Pieces between backticks alternate, starting with plain text: "Press `Tap` now" splits into
// "Press ", "Tap" and " now", and only the second is coloured. Split has to keep empty pieces, or
// a text that opens with a backtick would be coloured the wrong way round.
std::string WithCodePickedOut(std::string_view text) {
    std::string tagged;
    for (bool isCode = false; const std::string& piece : Split(text, "`")) {
        tagged += isCode ? Format("<color=#{0}>{1}</color>", Gold.ToHex(), piece) : piece;
        isCode = !isCode;
    }
    return tagged;
}

}  // namespace

Label& Caption(Under parent, const RectPlacement& placement, std::string_view text, float size,
               TextAlign align) {
    return AddLabel(parent, "Caption", placement, text,
                    {.size = size, .align = align, .wrap = false}, Colors::White,
                    {.outline = 0.09f, .outlineColor = Ink});
}

Label& Prose(Under parent, const RectPlacement& placement, std::string_view text, float size,
             TextAlign align) {
    return AddLabel(parent, "Prose", placement, WithCodePickedOut(text),
                    {.typeface = Typeface::Body, .size = size, .align = align});
}

Label& Readout(Under parent, const RectPlacement& placement, std::function<std::string()> text) {
    Label& label = Prose(parent, placement, {}, 36);
    // The callback holds a plain reference to the label, so the timer is started on the label
    // itself.
    label.CallEvery(0, 0.2f,
                    [&label, text = std::move(text)] { label.SetText(WithCodePickedOut(text())); });
    return label;
}

RectPlacement Column(int index, int count) {
    // Column(1, 5) spans 0.2 to 0.4 of the width. The margin of 7 on both sides leaves 14 between
    // neighbours.
    const Vec2 edges = Vec2(index, index + 1) / static_cast<float>(count);
    return Place::Between({edges.x, 0}, {edges.y, 1}, {.left = 7, .right = 7});
}

Image& Window(Under parent, const RectPlacement& placement, std::string_view title) {
    Image& window = AddImage(parent, "Window", placement, "kit/panel");
    Caption(window, Place::TopBand(80, 44, 50), title, 60);
    return window;
}

SceneObject& Hand(Under parent) {
    // The wrist carries the place and the tilt, and the glove inside it does the moving. The clip
    // can then overwrite the glove's position, and the tap runs along the tilted axis.
    Rectangle& wrist = AddRectangle(parent, "Hand", Place::At({0.7f, 0.3f}, {0, 0}, Vec2(0)));
    wrist.Object().SetLocalRotation(FromEuler({0, 0, 25}));
    Image& glove =
        AddIcon(wrist, "Glove", {.pivot = {0.39f, 0.96f}, .sizeDelta = {150, 180}}, "kit/hand");
    const auto tap = [](SceneObject& object, float progress) {
        // Half a sine wave goes from 0 to -36 and back to 0, so the repeat has no jump.
        object.SetLocalPosition({0, -36 * std::sin(progress * std::numbers::pi_v<float>), 0});
    };
    glove.Object().Add<ClipPlayer>(MotionClip{"tap", 0.8f, true, tap}).playsOnEnable = true;
    return wrist.Object();
}

}  // namespace Zentha::Demo::Look
