#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

inline namespace engine {

/// A node's place within its parent.
struct NodePlacement {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// The keys of one property of one node. Empty when the clip leaves that property at rest.
struct ModelTrack {
    std::vector<float> times;
    std::vector<Vec4> values;
    bool stepped = false;
};

struct ModelClip {
    struct NodeTracks {
        ModelTrack position, rotation, scale;
    };

    std::string name;
    float length = 0;
    std::vector<NodeTracks> nodes;  ///< One for each node of the model.
};

/// A moment of a clip, perhaps still fading in over a moment of another. No clip is the rest pose.
struct ModelPose {
    const ModelClip* clip = nullptr;
    float time = 0;
    const ModelClip* previousClip = nullptr;
    float previousTime = 0;
    float previousWeight = 0;
};

/// Rigid, vertex-coloured parts on a tree of nodes, and the clips that move them.
class Model : public std::enable_shared_from_this<Model> {
public:
    struct Node {
        std::string name;
        int parent = -1;  ///< Always an earlier node.
        NodePlacement rest;
    };

    /// Named by the glTF material: "team", "glow", or anything else for the body.
    enum class Surface : std::uint8_t { Body, Team, Glow };

    struct Vertex {
        Vec3 position;  ///< In its node's space.
        Vec3 normal;
        Vec2 uv;
        Pixel color;
        std::uint16_t node;
        Surface surface;
    };

    struct Contents {
        std::vector<Node> nodes;
        std::vector<ModelClip> clips;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;  ///< Triangles, anticlockwise seen from the front.
    };

    /// The model "units/miner_0" is models/units/miner_0.glb. Loaded once. Throws Error, naming
    /// the file, if it is missing or damaged.
    static std::shared_ptr<Model> Load(std::string_view name);
    static bool Exists(std::string_view name);

    Model(std::string name, Contents contents);

    const std::string& Name() const { return name; }
    std::span<const ModelClip> Clips() const { return contents.clips; }
    std::span<const Vertex> Vertices() const { return contents.vertices; }
    std::span<const std::uint32_t> Indices() const { return contents.indices; }

    /// Around the rest pose.
    const Box& Bounds() const { return bounds; }

    /// Null when there is no such clip.
    const ModelClip* FindClip(std::string_view clipName) const;
    std::optional<int> FindNode(std::string_view nodeName) const;

    /// From one node's space to the model's.
    Mat4 PoseNode(int node, const ModelPose& pose) const;

    /// From every node's space to the space that `root` places the model in.
    void PoseNodes(const ModelPose& pose, const Mat4& root, std::vector<Mat4>& result) const;

private:
    Mat4 LocalMatrix(int node, const ModelPose& pose) const;

    std::string name;
    Contents contents;
    Box bounds;
};

}  // namespace engine
