#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/render/material.h"

inline namespace engine {

class Model;
class Picture;

/// How a portrait shows its model. By default the whole model just fills the picture.
struct PortraitFraming {
    int width = 248;  ///< With its margin, a whole number of these fills a page of the atlas.
    int height = 248;
    float yaw = 25;             ///< How far the model is turned from facing the viewer.
    float pitch = 12;           ///< How far the viewer looks down on it.
    float zoom = 1;             ///< About 1.6 gives head and shoulders.
    float focus = 0.5f;         ///< The height in the middle of the picture: 0 the feet, 1 the top.
    std::string clip = "idle";  ///< The rest pose if the model has no such clip.
    float time = 0;
    float outlineWidth = 3;  ///< In pixels, around the silhouette.
    Color outlineColor = Color::Rgb(0x241a3d);

    bool operator==(const PortraitFraming&) const = default;
};

struct PortraitRecipe {
    std::shared_ptr<Model> model;
    Material material;
    PortraitFraming framing;

    bool operator==(const PortraitRecipe&) const = default;
};

/// A picture of a model on a clear background, made when it is first drawn. The same arguments
/// give the same picture. A greyscale or darkly tinted material gives a locked look.
std::shared_ptr<Picture> Portrait(std::shared_ptr<Model> model, const Material& material = {},
                                  const PortraitFraming& framing = {});

}  // namespace engine
