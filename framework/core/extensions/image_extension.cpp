/*
 * Sets an image's size delta from the size of its picture and hands the same size back for layout.
 * The two one-axis functions share one helper and differ only in the axis they pass.
 */
#include "framework/core/extensions/image_extension.h"

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/ui/image.h"

namespace Zentha::Common::ComponentExtension {
namespace {

Vec2 Resize(Image& image, Vec2 size) {
    image.Rect().SetSizeDelta(size);
    return size;
}

Vec2 SketchAlong(int axis, Image& image, float length, bool preferNative) {
    if (!image.picture) return Vec2(length);
    const Vec2 native = image.picture->Size();
    // A 200 by 100 picture with length 400 on axis 0 gives ratio 2 and size 400 by 200;
    // `preferNative` caps the ratio at 1.
    const float ratio = length / native[axis];
    return Resize(image, native * (preferNative ? std::min(ratio, 1.0f) : ratio));
}

}  // namespace

Vec2 SketchByWidth(Image& image, float preferedWidth, bool preferNative) {
    return SketchAlong(0, image, preferedWidth, preferNative);
}

Vec2 SketchByHeight(Image& image, float preferedHeight, bool preferNative) {
    return SketchAlong(1, image, preferedHeight, preferNative);
}

Vec2 SetNativeSize(Image& image, Vec2 maxSize) {
    // The cut is made per axis, so the shape can change: 200 by 100 within 100 by 100 becomes
    // square.
    return Resize(image, image.picture ? glm::min(image.picture->Size(), maxSize) : maxSize);
}

}  // namespace Zentha::Common::ComponentExtension
