#pragma once

#include "engine/base/math.h"

inline namespace engine {
class Image;
}

// Each of these sizes an image from its picture and gives the new size delta.
namespace Zentha::Common::ComponentExtension {

/// Keeps the picture's shape. With `preferNative` it is never enlarged. An image without a picture
/// is left alone, and the result is a square of the preferred size.
Vec2 SketchByWidth(Image& image, float preferedWidth, bool preferNative = false);
Vec2 SketchByHeight(Image& image, float preferedHeight, bool preferNative = false);

/// The picture's own size, cut to `maxSize` on each axis; `maxSize` without a picture.
Vec2 SetNativeSize(Image& image, Vec2 maxSize);

}  // namespace Zentha::Common::ComponentExtension

namespace Utilities::Common::ComponentExtension {

using Zentha::Common::ComponentExtension::SetNativeSize;
using Zentha::Common::ComponentExtension::SketchByWidth;

}  // namespace Utilities::Common::ComponentExtension
