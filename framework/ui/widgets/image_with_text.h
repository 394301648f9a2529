#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Zentha::Components {

/// An image and a label that go together. Either is looked for below the object when it is not set.
class ImageWithText : public Widget {
public:
    Ref<Image> mImg;
    Ref<Label> mTxt;

    /// Sizes the image for each new picture, by the axes of `mFixedSize` that are above 0.
    bool mAutoReize = false;
    Vec2 mFixedSize{0};

    Ref<Image> GetImage();
    Ref<Label> GetLabel();
    Ref<Label> Txt() const { return mTxt; }

    const std::string& Text() { return GetLabel()->Text(); }
    void SetText(std::string_view text) { GetLabel()->SetText(text); }

    const std::shared_ptr<Picture>& Sprite() { return GetImage()->picture; }
    void SetSprite(std::shared_ptr<Picture> sprite);

    /// Like `SetSprite`, but leaves everything alone when that picture already shows.
    void ChangeSprite(const std::shared_ptr<Picture>& sprite);
};

class ImageWithBackground : public ImageWithText {
public:
    Ref<Image> mImgBackground;
};

}  // namespace Zentha::Components
