#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// One call for each piece of a screen. Each makes a named last child with its rectangle:
//
//     Image& panel = AddImage(canvas, "Panel", Place::Centred({800, 600}), "kit/panel");
//     Button& ok = AddButton(panel, "Ok", Place::BottomBand(140, 50, 220), "kit/button");
//     AddLabel(ok, "Caption", Place::Fill(20), "OK", {.size = 60});
//
// A picture is named as a resource; without one an image is a plain colour.

inline namespace engine {

/// An object, or any component of it, to build under.
struct Under {
    Under(SceneObject& parent) : object(parent) {}
    Under(const Component& parent) : object(parent.Object()) {}

    SceneObject& object;
};

/// Makes an object an overlay canvas in which 1080 by 1920 units always fit.
Canvas& MakeCanvas(SceneObject& object, int sortingOrder = 0);

/// The same on a new root object.
Canvas& CreateCanvas(std::string name, int sortingOrder = 0);

Rectangle& AddRectangle(Under parent, std::string name, const RectPlacement& placement);

Image& AddImage(Under parent, std::string name, const RectPlacement& placement,
                std::string_view picture = {}, Color color = {});

/// An image that keeps its aspect and takes no presses.
Image& AddIcon(Under parent, std::string name, const RectPlacement& placement,
               std::string_view picture, Color color = {});

Label& AddLabel(Under parent, std::string name, const RectPlacement& placement,
                std::string_view text, const TextFormat& format = {}, Color color = {},
                const TextEffects& effects = {});

/// The least touch area of a control made here, on both axes.
inline constexpr float fingerSize = 130;

/// Any kind of control, with an image on the same object as its face.
template <std::derived_from<Control> T>
T& AddControl(Under parent, std::string name, const RectPlacement& placement,
              std::string_view picture = {}, Color color = {}) {
    Image& face = AddImage(parent, std::move(name), placement, picture, color);
    face.leastTouchSize = fingerSize;
    T& control = face.Object().Add<T>();
    control.face = face;
    return control;
}

inline Button& AddButton(Under parent, std::string name, const RectPlacement& placement,
                         std::string_view picture = {}, Color color = {}) {
    return AddControl<Button>(parent, std::move(name), placement, picture, color);
}

struct SliderLook {
    std::string_view track;
    std::string_view knob;
    float thickness = 40;
    Vec2 knobSize{96};
    bool vertical = false;
};

/// The whole rectangle takes presses; the track runs along its middle.
Slider& AddSlider(Under parent, std::string name, const RectPlacement& placement,
                  const SliderLook& look = {});

/// With a label, a caret and a placeholder that shows `hint`.
InputField& AddInputField(Under parent, std::string name, const RectPlacement& placement,
                          std::string_view picture = {}, std::string_view hint = {},
                          const TextFormat& format = {}, Color textColor = {});

/// A masked vertical list. Build into its `content`, which hangs from the top at the full width.
ScrollView& AddScrollView(Under parent, std::string name, const RectPlacement& placement,
                          float contentHeight = 0);

/// A bar along the right edge of a scroll view.
ScrollBar& AddScrollBar(ScrollView& view, float width = 16, std::string_view picture = {},
                        Color color = Colors::White.WithAlpha(0.5f));

/// Gives a new object a mask, a backing that takes drags, and a child that fills it.
Rectangle& AddMaskedContent(Under parent, std::string name, const RectPlacement& placement);

/// Any kind of pager. Add the pages as children of its `content`.
template <std::derived_from<Pager> T = Pager>
T& AddPager(Under parent, std::string name, const RectPlacement& placement) {
    Rectangle& content = AddMaskedContent(parent, std::move(name), placement);
    T& pager = content.Object().Parent()->Add<T>();
    pager.content = content;
    return pager;
}

}  // namespace engine
