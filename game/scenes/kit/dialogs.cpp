/*
 * Assembles the game's dialogs from the parts of the kit: a veil, a window with a ribbon, and
 * buttons. The buttons are given sounds only; what a press does is bound by the caller, through
 * the references returned.
 */
#include "game/scenes/kit/dialogs.h"

#include <utility>

#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/sounds.h"

namespace Kit {

DialogParts Dialog(Under parent, Vec2 size, std::string_view title, std::string_view ribbon) {
    // Added before the window, so that it lies behind it. Veil and window are siblings, so hiding
    // a dialog means hiding `parent`.
    AddImage(parent, "Veil", Place::Fill(), {}, Palette::Veil);
    Image& window = AddImage(parent, "Window", Place::Centred(size), "kit/panel");
    return {window,
            Ribbon(window, Place::At(Anchor::Top, {0, -14}, {size.x * 0.76f, 170}), ribbon, title)};
}

Button& CloseButton(Under window, std::string name) {
    Button& close =
        RoundButton(window, std::move(name), Place::At(Anchor::TopRight, {-40, -30}, Vec2(130)),
                    "icons/close", Hue::Red);
    // Comes on top of the click sound that `PlainButton` has already bound, so a press plays both.
    BindSound(close.clicked, "page_close");
    return close;
}

Button& OkButton(Under window, std::string name) {
    Button& ok =
        TextButton(window, std::move(name), Place::At(Anchor::Bottom, {0, 140}, {420, 140}), "OK");
    BindSound(ok.clicked, "page_close");
    return ok;
}

MessageParts Message(Under parent, std::string okName, const MessageLook& look) {
    const DialogParts dialog = Dialog(parent, {900, 960}, look.title, look.ribbon);
    // The rays come before the picture and share its centre, so they turn behind it.
    Rays(dialog.window, Place::Centred(Vec2(640), {0, 170}), Palette::Player);
    AddIcon(dialog.window, "Picture", Place::Centred(look.pictureSize, {0, 170}), look.picture);
    return {dialog,
            Prose(dialog.window, "Text", Place::Centred({740, 240}, {0, -130}), look.text, 46),
            OkButton(dialog.window, std::move(okName))};
}

}  // namespace Kit
