#pragma once

#include <string>
#include <string_view>

#include "engine/ui/build.h"

namespace Kit {

struct DialogParts {
    Image& window;
    Label& title;
};

/// A veil that keeps presses from what lies behind, and on it a centred panel named "Window" under
/// a titled ribbon.
DialogParts Dialog(Under parent, Vec2 size, std::string_view title,
                   std::string_view ribbon = "kit/ribbon_blue");

/// The red cross on a dialog's corner.
Button& CloseButton(Under window, std::string name);

/// The green button at a dialog's foot.
Button& OkButton(Under window, std::string name);

struct MessageLook {
    std::string_view title;
    std::string_view ribbon;
    std::string_view picture;
    Vec2 pictureSize;
    std::string_view text;
};

struct MessageParts : DialogParts {
    Label& text;
    Button& ok;
};

/// A dialog of one picture, a few sentences and a button named `okName`.
MessageParts Message(Under parent, std::string okName, const MessageLook& look);

}  // namespace Kit
