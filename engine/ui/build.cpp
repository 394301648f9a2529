/*
 * Builds interface pieces in layers: a rectangle on a new child object, then a visual on that same
 * object, then for controls the parts below it, linked to the control's fields. Children are drawn
 * in the order they are added, so the order of calls here decides what lies on top.
 */
#include "engine/ui/build.h"

#include <utility>

#include "engine/ui/clip_mask.h"
#include "engine/ui/scaler.h"

inline namespace engine {

// The scaler goes on first, so that the canvas finds it when it works out its scale. Fitting at
// once gives the canvas its size before the caller builds under it, without waiting for the frame
// loop.
Canvas& MakeCanvas(SceneObject& object, int sortingOrder) {
    object.Add<Scaler>();
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

Canvas& CreateCanvas(std::string name, int sortingOrder) {
    return MakeCanvas(SceneObject::Create(std::move(name)), sortingOrder);
}

Rectangle& AddRectangle(Under parent, std::string name, const RectPlacement& placement) {
    auto& rectangle = parent.object.AddChild(std::move(name)).Add<Rectangle>();
    rectangle.SetPlacement(placement);
    return rectangle;
}

Image& AddImage(Under parent, std::string name, const RectPlacement& placement,
                std::string_view picture, Color color) {
    // The image joins the rectangle on one object, so the placement is the image's own.
    auto& image = AddRectangle(parent, std::move(name), placement).Object().Add<Image>();
    image.SetPicture(picture);
    image.color = color;
    return image;
}

Image& AddIcon(Under parent, std::string name, const RectPlacement& placement,
               std::string_view picture, Color color) {
    Image& icon = AddImage(parent, std::move(name), placement, picture, color);
    icon.keepAspect = true;
    icon.takesPresses = false;
    return icon;
}

Label& AddLabel(Under parent, std::string name, const RectPlacement& placement,
                std::string_view text, const TextFormat& format, Color color,
                const TextEffects& effects) {
    auto& label = AddRectangle(parent, std::move(name), placement).Object().Add<Label>();
    label.SetText(text);
    label.format = format;
    label.color = color;
    label.effects = effects;
    return label;
}

Slider& AddSlider(Under parent, std::string name, const RectPlacement& placement,
                  const SliderLook& look) {
    // The clear face draws nothing, but gives the slider a press area over its whole rectangle.
    auto& slider = AddControl<Slider>(parent, std::move(name), placement, {}, Colors::Clear);
    slider.vertical = look.vertical;
    // Unit vectors along and across the slider let the same sums serve both directions: (1, 0) and
    // (0, 1) when horizontal.
    const Vec2 along = look.vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 across = 1.0f - along;

    RectPlacement lane = Place::Between(across / 2.0f, along + across / 2.0f);
    // With the default look, a horizontal track has a size delta of (-56, 40): 96 - 40 shorter
    // than the slider, and 40 thick.
    lane.sizeDelta = across * look.thickness - along * (look.knobSize - look.thickness);
    AddImage(slider, "Track", lane, look.track);
    // The travel is a whole knob shorter than the slider, here by 96, which leaves half a knob of
    // room at each end. It has no thickness and no visual; it only carries the knob.
    lane.sizeDelta = -along * look.knobSize;
    const Rectangle& travel = AddRectangle(slider, "Travel", lane);
    slider.knob = AddImage(travel, "Knob", Place::Centred(look.knobSize), look.knob).Rect();
    slider.SetValueQuietly(0);
    return slider;
}

InputField& AddInputField(Under parent, std::string name, const RectPlacement& placement,
                          std::string_view picture, std::string_view hint, const TextFormat& format,
                          Color textColor) {
    auto& field = AddControl<InputField>(parent, std::move(name), placement, picture);
    const RectPlacement inside = Place::Fill({.left = 24, .right = 24});
    TextFormat oneLine = format;
    oneLine.wrap = false;
    oneLine.shrinkTo = 0.25f;
    // The hint takes the text's colour at half alpha, to tell it from typed text.
    const Color faint = textColor.WithAlpha(0.5f);
    field.placeholder = AddLabel(field, "Hint", inside, hint, oneLine, faint).Object();
    field.label = AddLabel(field, "Text", inside, {}, oneLine, textColor);
    // The caret is a plain bar, 4 units wide and as high as the format's size, held by its left
    // edge. As a child of the label, it moves with the text.
    const RectPlacement caret = Place::Centred({4, format.size}).WithPivot(Anchor::Left);
    field.caret = AddImage(*field.label, "Caret", caret, {}, textColor).Rect();
    // Starts switched off, and so is not drawn.
    field.caret->Object().SetActive(false);
    return field;
}

ScrollView& AddScrollView(Under parent, std::string name, const RectPlacement& placement,
                          float contentHeight) {
    auto& view = AddRectangle(parent, std::move(name), placement).Object().Add<ScrollView>();
    // The call returns the content, not the viewport. It fills the viewport at first; the next
    // line makes it a band at the top with a height of its own.
    view.content = AddMaskedContent(view, "Viewport", Place::Fill());
    view.content->SetPlacement(Place::TopBand(contentHeight));
    return view;
}

ScrollBar& AddScrollBar(ScrollView& view, float width, std::string_view picture, Color color) {
    // Both anchors lie on the view's right edge, so the negative left inset alone gives the width:
    // 16 puts the bar's left edge 16 units inside the view.
    const RectPlacement edge = Place::Between({1, 0}, {1, 1}, {.left = -width});
    // The bar is a child of the view, beside the masked viewport, so it neither scrolls nor gets
    // clipped with the content.
    auto& bar = AddControl<ScrollBar>(view, "Bar", edge, {}, Colors::Clear);
    bar.face->leastTouchSize = 0;  // A wide touch area would steal presses from the list.
    bar.vertical = true;
    bar.knob = AddImage(bar, "Knob", Place::Fill(), picture, color).Rect();
    bar.SetValueQuietly(1);
    view.SetBar(bar);
    return bar;
}

// The mask sits on the backing and the content is a separate child, so the content can move while
// the mask stays put. AddPager relies on this shape: it puts the pager on the content's parent.
Rectangle& AddMaskedContent(Under parent, std::string name, const RectPlacement& placement) {
    const Image& backing = AddImage(parent, std::move(name), placement, {}, Colors::Clear);
    backing.Object().Add<ClipMask>();
    return AddRectangle(backing, "Content", Place::Fill());
}

}  // namespace engine
