#pragma once

#include <memory>

#include "engine/render/model.h"

/// White models one unit across, centred on the origin, for a material to tint.
namespace Zentha::Demo::Shapes {

std::shared_ptr<Model> Cube();
std::shared_ptr<Model> Sphere();

}  // namespace Zentha::Demo::Shapes
