/*
 * Builds a cube and a sphere with the same routine: six square grids, one for each side of a cube,
 * whose points are pulled to an equal distance from the centre for the sphere. Each side has its
 * own vertices, so the cube's edges keep sharp normals.
 */
#include "framework/demo/scenes/parts/shapes.h"

#include <utility>

namespace Zentha::Demo::Shapes {
namespace {

/// One side of a cube as a grid of cells. `round` pulls its points onto the sphere.
void AddSide(Model::Contents& contents, Vec3 outward, int cells, bool round) {
    // Shifting the components gives a second axis only if outward is an axis itself: (1, 0, 0)
    // gives across (0, 1, 0) and up (0, 0, -1). The handedness is the same for all six directions,
    // so the triangles wind alike.
    const Vec3 across(outward.z, outward.x, outward.y);
    const Vec3 up = glm::cross(across, outward);
    const auto first = static_cast<std::uint32_t>(contents.vertices.size());
    const auto stride = static_cast<std::uint32_t>(cells + 1);
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 share = Vec2(x, y) / static_cast<float>(cells) - 0.5f;
            const Vec3 point = outward / 2.0f + across * share.x + up * share.y;
            const Vec3 normal = round ? Normalized(point) : outward;
            contents.vertices.push_back({.position = round ? normal / 2.0f : point,
                                         .normal = normal,
                                         .color = Pixel::From(Colors::White)});
            // The last row and column have points but start no cell. With one cell, 4 points give
            // the triangles 0, 1, 3 and 0, 3, 2.
            if (x == cells || y == cells) continue;
            const std::uint32_t at = first + y * stride + x;
            contents.indices.insert(contents.indices.end(), {at, at + 1, at + stride + 1, at,
                                                             at + stride + 1, at + stride});
        }
    }
}

std::shared_ptr<Model> Solid(std::string name, int cells, bool round) {
    Model::Contents contents{.nodes = {{.name = "root"}}};
    for (const Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        AddSide(contents, axis, cells, round);
        AddSide(contents, -axis, cells, round);
    }
    return std::make_shared<Model>(std::move(name), std::move(contents));
}

}  // namespace

std::shared_ptr<Model> Cube() { return Solid("cube", 1, false); }
std::shared_ptr<Model> Sphere() { return Solid("sphere", 6, true); }

}  // namespace Zentha::Demo::Shapes
