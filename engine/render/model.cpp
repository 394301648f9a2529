/*
 * Turns a moment of a clip into matrices for a model's tree of nodes. `LocalMatrix` samples one
 * node's tracks, mixes in the previous clip while a fade lasts, and builds the node's matrix;
 * `PoseNode` and `PoseNodes` chain these from parent to child. Nothing is kept between calls, so
 * the result depends on the `ModelPose` and the model's contents alone. The constructor takes the
 * same path at rest to measure the bounds.
 */
#include "engine/render/model.h"

#include "engine/base/error.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/resource_cache.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/resources.h"

inline namespace engine {
namespace {

std::string ResourceName(std::string_view name) { return fmt::format("models/{}.glb", name); }

Quat AsRotation(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

/// Keys lie close together, where a straight blend is as good as a spherical one.
Quat Blend(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same turn, so a negative dot product flips `to` and
    // the blend takes the shorter way round. With a dot of -0.9 and `t` of 0.25 the sum is 0.75
    // `from` minus 0.25 `to`.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

/// The two keys around a moment, and how far it lies between them.
struct KeySpan {
    Vec4 from, to;
    float t;
};

KeySpan KeysAt(const ModelTrack& track, float time) {
    const auto& [times, values, stepped] = track;
    // With keys at 0, 1 and 2, a time of 1.5 gives `after` 2 and the span from 1 to 2. Before the
    // first key or past the last, both ends are the same key, so its value holds. The track must
    // not be empty, or `times.size() - 1` would wrap round; `Sample` tests for that first.
    const std::size_t after = std::ranges::upper_bound(times, time) - times.begin();
    const std::size_t from = after == 0 ? 0 : after - 1;
    const std::size_t to = std::min(after, times.size() - 1);
    return {values[from], values[to], stepped ? 0 : Fraction(times[from], times[to], time)};
}

NodePlacement Sample(NodePlacement placement, const ModelClip* clip, int node, float time) {
    if (!clip) return placement;
    const auto sampleVector = [time](const ModelTrack& track, Vec3& value) {
        if (track.times.empty()) return;
        const auto [from, to, t] = KeysAt(track, time);
        value = Lerp(from, to, t);
    };
    // Tracks are found by node index, so the clip must come from the same model as the node.
    const ModelClip::NodeTracks& tracks = At(clip->nodes, node);
    sampleVector(tracks.position, placement.position);
    sampleVector(tracks.scale, placement.scale);
    if (!tracks.rotation.times.empty()) {
        const auto [from, to, t] = KeysAt(tracks.rotation, time);
        placement.rotation = Blend(AsRotation(from), AsRotation(to), t);
    }
    return placement;
}

}  // namespace

std::shared_ptr<Model> Model::Load(std::string_view name) {
    return EngineLocal<ResourceCache<Model>>().Get(name, [name] {
        return std::make_shared<Model>(std::string(name),
                                       ReadGlb(Resources::PathOf(ResourceName(name))));
    });
}

bool Model::Exists(std::string_view name) { return Resources::Exists(ResourceName(name)); }

Model::Model(std::string name, Contents contents)
    : name(std::move(name)), contents(std::move(contents)) {
    // The parameter `contents` hides the member here and has been moved from, so the body reaches
    // nodes and vertices through methods.
    std::vector<Mat4> nodes;
    PoseNodes({}, Mat4(1), nodes);
    bool first = true;
    for (const Vertex& vertex : Vertices()) {
        const Vec3 point(At(nodes, vertex.node) * Vec4(vertex.position, 1));
        bounds = first ? Box{point, point}
                       : Box{glm::min(bounds.min, point), glm::max(bounds.max, point)};
        first = false;
    }
}

const ModelClip* Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(contents.clips, clipName, &ModelClip::name);
    return found == contents.clips.end() ? nullptr : &*found;
}

std::optional<int> Model::FindNode(std::string_view nodeName) const {
    const auto found = std::ranges::find(contents.nodes, nodeName, &Node::name);
    if (found == contents.nodes.end()) return std::nullopt;
    return static_cast<int>(found - contents.nodes.begin());
}

Mat4 Model::PoseNode(int node, const ModelPose& pose) const {
    const int parent = At(contents.nodes, node).parent;
    return parent < 0 ? LocalMatrix(node, pose) : PoseNode(parent, pose) * LocalMatrix(node, pose);
}

void Model::PoseNodes(const ModelPose& pose, const Mat4& root, std::vector<Mat4>& result) const {
    // `root` is a reference, so it must not be an element of `result`.
    result.clear();
    for (int node = 0; node < std::ssize(contents.nodes); ++node) {
        const int parent = contents.nodes[node].parent;
        // Parents come before their children, so the parent's matrix is already in `result`.
        result.push_back((parent < 0 ? root : At(result, parent)) * LocalMatrix(node, pose));
    }
}

Mat4 Model::LocalMatrix(int node, const ModelPose& pose) const {
    const NodePlacement& rest = contents.nodes[node].rest;
    NodePlacement now = Sample(rest, pose.clip, node, pose.time);
    // The weight is the share of the previous clip: 0.25 leaves three quarters to the current one.
    // A null previous clip samples as the rest pose, so the fade then starts from rest.
    if (const float weight = pose.previousWeight; weight > 0) {
        const NodePlacement before = Sample(rest, pose.previousClip, node, pose.previousTime);
        now = {Lerp(now.position, before.position, weight),
               Blend(now.rotation, before.rotation, weight), Lerp(now.scale, before.scale, weight)};
    }
    Mat4 matrix = glm::mat4_cast(now.rotation);
    // Scaling the columns applies scale before rotation: a scale of (2, 1, 1) stretches the node
    // along its own first axis, whichever way it is turned.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= now.scale[axis];
    matrix[3] = Vec4(now.position, 1);
    return matrix;
}

}  // namespace engine
