/*
 * Works out the pose a model has reached and hands the model, so posed, to the list for drawing.
 * `Pose` takes the moment from the object's `Animator`, or from the clock when there is none, and
 * both drawing and node lookups go through it, so they agree. Points and followers are child
 * objects set at a node's place: a point once, a follower again in each late frame.
 */
#include "engine/render/model_renderer.h"

#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "engine/render/frustum.h"
#include "engine/render/model_list.h"
#include "engine/scene/clock.h"

inline namespace engine {
namespace {

// Takes only position and rotation from the node; the object's own scale stays as it is. The third
// column is the node's forward axis and the second its up axis.
void PlaceAt(SceneObject& object, const Mat4& node) {
    object.SetLocalPosition(node[3]);
    object.SetLocalRotation(Facing(node[2], node[1]));
}

class NodeFollower : public Component {
public:
    NodeFollower(ModelRenderer& renderer, int node) : renderer(renderer), node(node) {}

private:
    void OnLateFrame() override {
        // The follower can outlast the renderer, and `model` is public and may be reset, so both
        // are tested each time.
        if (!renderer || !renderer->model) return;
        PlaceAt(Object(), renderer->model->PoseNode(node, renderer->Pose()));
    }

    Ref<ModelRenderer> renderer;
    int node;
};

}  // namespace

ModelPose ModelRenderer::Pose() const {
    if (!model || model->Clips().empty()) return {};
    // The search is repeated until it finds an animator, so one added after the first drawing is
    // still picked up.
    if (!animator) animator = Object().Find<Animator>();
    if (!animator) {
        const ModelClip* clip = model->FindClip(ambientClip);
        if (!clip || clip->length <= 0) return {};
        // Each object starts at a moment of its own, so that no two flags wave in step.
        const double time = Clock::Now() + Object().InstanceId() * 0.37;
        // The remainder is taken in double before narrowing, which keeps the motion smooth when
        // the clock is large. At 10 seconds, object 4 is at 11.48, which in a clip of 2 seconds is
        // 1.48.
        return {clip, static_cast<float>(std::fmod(time, clip->length))};
    }

    // The animator may play a clip over another length than the model gives it.
    const auto momentOf = [this](const Playhead& playhead) {
        // Clips are matched by name. Halfway through its playback, a clip that is 2 seconds long
        // in the model is read at 1 second, however long the animator takes over it. A name the
        // model lacks gives a null clip, which is the rest pose.
        const ModelClip* clip = model->FindClip(playhead.clip->name);
        return std::pair(clip, clip ? playhead.Progress() * clip->length : 0);
    };
    ModelPose pose{.previousWeight = 1 - animator->Blend()};
    std::tie(pose.clip, pose.time) = momentOf(animator->Current());
    if (pose.previousWeight > 0) {
        std::tie(pose.previousClip, pose.previousTime) = momentOf(animator->Previous());
    }
    return pose;
}

Vec3 ModelRenderer::NodePosition(std::string_view node) const {
    // `NodeNamed` must come first: it throws when there is no model, before `model` is
    // dereferenced.
    const int index = NodeNamed(node);
    return Object().ToWorld(model->PoseNode(index, Pose())[3]);
}

SceneObject& ModelRenderer::AddPointAt(std::string_view node, std::string_view clip, float time) {
    // Looking up the node before adding the child means that a wrong name throws without leaving
    // an empty object behind.
    const int index = NodeNamed(node);
    SceneObject& point = Object().AddChild(std::string(node));
    PlaceAt(point, model->PoseNode(index, {model->FindClip(clip), time}));
    return point;
}

SceneObject& ModelRenderer::AddFollowerOf(std::string_view node) {
    SceneObject& follower = AddPointAt(node);
    follower.Add<NodeFollower>(*this, NodeNamed(node));
    return follower;
}

void ModelRenderer::AddModels(std::vector<PlacedModel>& models, const Frustum& view) {
    if (!model || material.tint.a <= 0) return;

    // A pose can reach well beyond the bounds at rest.
    const Box& rest = model->Bounds();
    // Pads the box by the model's height on every side: one 2 high and 1 wide is tested as 6 high
    // and 5 wide. The pose is worked out only after this test passes.
    const Vec3 reach(rest.Size().y);
    const Mat4 placement = Object().WorldMatrix();
    if (!view.Touches(Transformed({rest.min - reach, rest.max + reach}, placement))) return;
    models.push_back({model.get(), &material, placement, Pose(), sortingOrder});
}

Box ModelRenderer::LocalBounds() const { return model ? model->Bounds() : Box{}; }

int ModelRenderer::NodeNamed(std::string_view node) const {
    const std::optional<int> index = model ? model->FindNode(node) : std::nullopt;
    if (!index) throw Error("{} has no node \"{}\".", Describe(), node);
    return *index;
}

// The name passed on here is the one `ModelRenderer::Pose` later looks up in its model.
MotionClip ClipOf(const Model& model, std::string_view name, bool loops) {
    const ModelClip* clip = model.FindClip(name);
    if (!clip) throw Error("The model {} has no clip \"{}\".", model.Name(), name);
    return {clip->name, clip->length, loops};
}

}  // namespace engine
