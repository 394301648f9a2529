#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/model.h"

inline namespace engine {

/// One model in one view. What it points at must last until the view is drawn.
struct PlacedModel {
    const Model* model;
    const Material* material;
    Mat4 placement;
    ModelPose pose;
    int sortingOrder = 0;
};

using ModelList = std::vector<PlacedModel>;

}  // namespace engine
