#pragma once

#include <memory>

#include "engine/render/model.h"

/// A white square, 2 wide, that faces -z. Its node "hand" hangs on the node "arm", which the
/// one-second clip "slide" moves 4 along x.
inline std::shared_ptr<Model> SlidingSquare(Model::Surface surface = Model::Surface::Glow) {
    Model::Contents contents{.nodes = {{"arm"}, {"hand", 0}}, .indices = {0, 1, 2, 0, 2, 3}};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        contents.vertices.push_back({Vec3(corner, 0), -Axis::Forward, (corner + 1.0f) / 2.0f,
                                     Pixel::From(Colors::White), 1, surface});
    }
    const ModelTrack slide{.times = {0, 1}, .values = {Vec4(0), Vec4(4, 0, 0, 0)}};
    contents.clips.push_back({"slide", 1, {{.position = slide}, {}}});
    return std::make_shared<Model>("square", std::move(contents));
}
