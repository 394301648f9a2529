#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

inline namespace engine {

class Picture;

/// How a model is painted. A plain value: each renderer has its own, and models of one kind are
/// drawn together whatever their colours.
struct Material {
    Color accent;     ///< Multiplies the model's "team" surfaces.
    Color tint;       ///< Multiplies everything. With an alpha below 1 the model is see-through.
    float flash = 0;  ///< Fades the model towards white.
    bool greyscale = false;
    std::shared_ptr<Picture> texture;  ///< Repeats, and multiplies the model's own colours.
    Vec2 textureOffset{0};

    /// The one texture is named "_MainTex"; other names are ignored.
    void ShiftTextureTo(std::string_view name, Vec2 offset) {
        if (name == "_MainTex") textureOffset = offset;
    }

    bool operator==(const Material&) const = default;
};

/// Values that every model's shading reads. They carry over from scene to scene.
namespace ShaderValues {

/// Points towards the light. Cameras that draw into a picture bring a light of their own.
inline constexpr std::string_view LightDirection = "_ToonLightDirection";

void Set(std::string_view name, Vec4 value);

/// Zero for a name that was never set.
Vec4 Get(std::string_view name);

}  // namespace ShaderValues

}  // namespace engine
