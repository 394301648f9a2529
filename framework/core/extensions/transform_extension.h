#pragma once

#include "engine/base/math.h"

inline namespace engine {
class Rectangle;
}

/// A rectangle's geometry, in the terms of its anchored position.
namespace Zentha::Common::TransformExtension {

void SetX(Rectangle& rect, float x);

Vec2 TopRight(const Rectangle& rect);
Vec2 BotLeft(const Rectangle& rect);
Vec2 Center(const Rectangle& rect);

/// A flat box at z = 0.
Box Bounds(const Rectangle& rect);

/// The anchored position of `content` that brings its child `item` into focus.
Vec2 CovertAnchoredPosFromChildToParent(const Rectangle& item, const Rectangle& content);

}  // namespace Zentha::Common::TransformExtension
