#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

inline namespace engine {

class Animator;
struct MotionClip;

/// Draws a model at its object, in the pose that the `Animator` on the same object has reached.
/// The pose is only worked out when it is drawn or asked for.
class ModelRenderer : public Renderer {
public:
    explicit ModelRenderer(std::shared_ptr<Model> model = nullptr, Material material = {})
        : model(std::move(model)), material(std::move(material)) {}

    std::shared_ptr<Model> model;
    Material material;

    /// Without an animator this clip, if the model has it, loops on the scaled clock.
    std::string ambientClip = "idle";

    ModelPose Pose() const;

    /// Where a node is now, in the world. Throws Error if the model has no such node.
    Vec3 NodePosition(std::string_view node) const;

    /// A new child object that stays where the node is at one moment of a clip, or at rest. It
    /// costs nothing per frame: right for the point that a shot leaves from.
    SceneObject& AddPointAt(std::string_view node, std::string_view clip = {}, float time = 0);

    /// A new child object that moves with the node, drawn or not.
    SceneObject& AddFollowerOf(std::string_view node);

    void AddModels(std::vector<PlacedModel>& models, const Frustum& view) override;

private:
    Box LocalBounds() const override;
    int NodeNamed(std::string_view node) const;

    mutable Ref<Animator> animator;
};

/// One of a model's clips, for a state of an `AnimationGraph`. Throws Error if there is none.
MotionClip ClipOf(const Model& model, std::string_view name, bool loops = false);

}  // namespace engine
