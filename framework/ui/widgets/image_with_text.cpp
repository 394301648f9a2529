/*
 * Looks up the image and label on first use and keeps them for later calls. SetSprite changes the
 * picture and, if asked, fits the image's size to it.
 */
#include "framework/ui/widgets/image_with_text.h"

#include <utility>

#include "framework/core/extensions/image_extension.h"

namespace Zentha::Components {

Ref<Image> ImageWithText::GetImage() {
    if (!mImg) mImg = Object().FindBelow<Image>();
    return mImg;
}

Ref<Label> ImageWithText::GetLabel() {
    if (!mTxt) mTxt = Object().FindBelow<Label>();
    return mTxt;
}

void ImageWithText::SetSprite(std::shared_ptr<Picture> sprite) {
    using namespace Common::ComponentExtension;
    Image& image = *GetImage();
    image.picture = std::move(sprite);
    // Clearing the picture leaves the size as it was.
    if (!mAutoReize || !image.picture) return;
    // A fixed size of (100, 0) goes to SketchByWidth with 100; with neither axis above 0 the size
    // stays.
    if (mFixedSize.x > 0 && mFixedSize.y > 0) {
        SetNativeSize(image, mFixedSize);
    } else if (mFixedSize.x > 0) {
        SketchByWidth(image, mFixedSize.x);
    } else if (mFixedSize.y > 0) {
        SketchByHeight(image, mFixedSize.y);
    }
}

void ImageWithText::ChangeSprite(const std::shared_ptr<Picture>& sprite) {
    // This compares pointers, so an equal picture held in another object still counts as new.
    if (sprite != Sprite()) SetSprite(sprite);
}

}  // namespace Zentha::Components
