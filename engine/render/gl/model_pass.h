#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/texture_store.h"
#include "engine/render/model_list.h"

inline namespace engine {

/// From where models are seen, and how they are lit.
struct ModelView {
    Mat4 worldToClip;
    Vec3 eye;
    Vec3 toLight;
};

/// A light from above the viewer's left shoulder, under which any model reads well.
Vec3 StudioLight(Quat viewRotation);

/// Draws all copies of a model at once, each in its own pose and colours.
class ModelPass {
public:
    explicit ModelPass(TextureStore& textures);

    /// Reorders the list. Returns the number of draws.
    int Draw(ModelList& models, const ModelView& view);

private:
    struct Mesh {
        std::weak_ptr<const Model> model;
        GlBuffer vertices;
        GlBuffer indices;
    };

    struct Instance {
        Vec4 accentAndFirstNode;
        Vec4 tint;
        Vec4 offsetGreyAndFlash;
    };

    /// The top three rows of a node's matrix.
    using NodeRows = glm::mat3x4;

    void UploadInstances(const ModelList& models);
    void UploadNodes();
    void DrawKind(const PlacedModel& kind, std::size_t first, std::size_t count);
    static void Bind(const Mesh& mesh);
    const Mesh& MeshOf(const Model& model);

    TextureStore& textures;
    bool softwareDriver = IsSoftwareDriver();
    GlProgram plainProgram;
    GlProgram texturedProgram;
    std::shared_ptr<Picture> white = Picture::Create(Bitmap(1, 1, Pixel::From(Colors::White)));

    // One for all meshes. The driver compiles a new shader for a layout that keeps changing, and
    // this way it does so with the first few models instead of in the middle of a battle.
    GlVertexArray layout;
    GlBuffer instanceBuffer;
    GlTexture nodeTexture;
    int nodeTextureRows = 0;
    std::unordered_map<const Model*, Mesh> meshes;
    std::vector<Instance> instances;
    std::vector<NodeRows> nodes;
    std::vector<Mat4> posed;
};

}  // namespace engine
