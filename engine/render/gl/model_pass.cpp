/*
 * Draws a list of placed models with one instanced draw for each group of equal KindOf. Draw sorts
 * the list, then uploads one Instance per model and the node matrices of all of them, the latter
 * as a float texture on unit 1. DrawKind points the instance attributes at its part of the buffer,
 * so the list must keep its order from the sort to the last draw. Meshes are uploaded on first use
 * and dropped once their model is gone.
 */
#include "engine/render/gl/model_pass.h"

#include <bit>
#include <tuple>

#include "engine/render/gl/toon_shader.h"

inline namespace engine {
namespace {

constexpr int NodesPerRow = 256;

/// A software driver fills no pixel until it is flushed; this many indices are worth a flush.
constexpr std::size_t IndicesPerFlush = 45'000;

struct MeshVertex {
    Vec4 positionAndNode;
    Vec4 normalAndGlow;
    Pixel colorAndTeam;
    Vec2 uv;
};

MeshVertex Pack(const Model::Vertex& vertex) {
    Pixel color = vertex.color;
    // The vertex's own alpha is replaced by the team flag, which reaches the shader as 1 or 0.
    color.a = vertex.surface == Model::Surface::Team ? 255 : 0;
    return {Vec4(vertex.position, vertex.node),
            Vec4(vertex.normal, vertex.surface == Model::Surface::Glow), color, vertex.uv};
}

bool IsSeeThrough(const PlacedModel& placed) { return placed.material->tint.a < 1; }

/// Equal for models that one draw can show. The widest come first: a software driver fills the
/// ground on its worker threads while this one is still busy with the vertices of the crowd.
auto KindOf(const PlacedModel& placed) {
    const Vec3 size = placed.model->Bounds().Size();
    // False sorts before true, so opaque models are drawn before see-through ones. Within a
    // sorting order the negative footprint puts wide models first: 10 by 10 gives -100 and
    // precedes 1 by 2 with -2.
    return std::tuple(IsSeeThrough(placed), placed.sortingOrder, -size.x * size.z, placed.model,
                      placed.material->texture.get());
}

}  // namespace

Vec3 StudioLight(Quat viewRotation) {
    return viewRotation * Normalized(Vec3(-0.55f, 0.6f, -0.58f));
}

ModelPass::ModelPass(TextureStore& textures)
    : textures(textures),
      plainProgram(ToonVertexShader, ToonFragmentShader),
      texturedProgram(ToonVertexShader, ToonFragmentShader, "#define TEXTURED") {}

int ModelPass::Draw(ModelList& models, const ModelView& view) {
    if (models.empty()) return 0;
    std::ranges::sort(models, {}, KindOf);
    // A new model may get the address of a dead one, so stale entries must go before MeshOf looks
    // models up by address.
    std::erase_if(meshes, [](const auto& pair) { return pair.second.model.expired(); });
    UploadInstances(models);
    UploadNodes();

    for (const GlProgram* program : {&plainProgram, &texturedProgram}) {
        program->Use();
        glUniform1i(program->Uniform("nodes"), 1);
        glUniformMatrix4fv(program->Uniform("worldToClip"), 1, GL_FALSE, &view.worldToClip[0].x);
        glUniform3fv(program->Uniform("eye"), 1, &view.eye.x);
        glUniform3fv(program->Uniform("toLight"), 1, &view.toLight.x);
    }
    glEnable(GL_CULL_FACE);

    int draws = 0;
    std::size_t unflushed = 0;
    for (std::size_t first = 0, end = 0; first < models.size(); first = end, ++draws) {
        while (end < models.size() && KindOf(models[end]) == KindOf(models[first])) ++end;
        DrawKind(models[first], first, end - first);
        // Copies count too: 3,000 indices drawn 20 times make 60,000, enough for a flush.
        unflushed += models[first].model->Indices().size() * (end - first);
        if (softwareDriver && unflushed > IndicesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
    return draws;
}

void ModelPass::UploadInstances(const ModelList& models) {
    instances.clear();
    nodes.clear();
    for (const PlacedModel& placed : models) {
        const Material& material = *placed.material;
        const Color accent = material.accent, tint = material.tint;
        // nodes.size() is read before this model's nodes are added, so it is the index of its
        // first one.
        instances.push_back(
            {Vec4(accent.r, accent.g, accent.b, nodes.size()), Vec4(tint.r, tint.g, tint.b, tint.a),
             Vec4(glm::fract(material.textureOffset), material.greyscale, material.flash)});
        placed.model->PoseNodes(placed.pose, placed.placement, posed);
        // The transpose turns rows into columns, of which NodeRows keeps the first three.
        for (const Mat4& node : posed) nodes.emplace_back(glm::transpose(node));
    }
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
}

void ModelPass::UploadNodes() {
    // 300 nodes take 2 rows, and so do exactly 256, since one row is added in any case. The resize
    // then pads the last row, because the upload reads whole rows.
    const int rows = static_cast<int>(nodes.size()) / NodesPerRow + 1;
    nodes.resize(static_cast<std::size_t>(rows) * NodesPerRow);

    glActiveTexture(GL_TEXTURE1);
    if (rows > nodeTextureRows) {
        // Always a power of two: any other height would have the driver compile a new shader.
        nodeTextureRows = static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows)));
        nodeTexture = MakeTexture(GL_RGBA32F, NodesPerRow * 3, nodeTextureRows);
        // Matrix values must not be blended, and ES 3.0 doesn't promise linear filtering for
        // 32-bit floats.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, NodesPerRow * 3, rows, GL_RGBA, GL_FLOAT, nodes.data());
    glActiveTexture(GL_TEXTURE0);
}

void ModelPass::DrawKind(const PlacedModel& kind, std::size_t first, std::size_t count) {
    const Picture* texture = kind.material->texture.get();
    // A see-through model without a texture takes this path too, with a single white pixel as its
    // picture.
    if (texture || IsSeeThrough(kind)) {
        texturedProgram.Use();
        glBindTexture(GL_TEXTURE_2D, textures.Repeating(texture ? *texture : *white));
    } else {
        plainProgram.Use();
    }
    (IsSeeThrough(kind) ? glEnable : glDisable)(GL_BLEND);

    // The element buffer binding belongs to the vertex array, so the layout is bound before MeshOf
    // and Bind touch index buffers.
    glBindVertexArray(layout);
    Bind(MeshOf(*kind.model));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint field = 0; field < 3; ++field) {
        // The byte offset selects the group's first model: at 48 bytes per Instance, model 10 and
        // field 1 start at 480 + 16 = 496.
        SetAttribute(4 + field, 4, GL_FLOAT, sizeof(Instance),
                     first * sizeof(Instance) + field * sizeof(Vec4));
        glVertexAttribDivisor(4 + field, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(kind.model->Indices().size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

void ModelPass::Bind(const Mesh& mesh) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    SetAttribute(0, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, positionAndNode));
    SetAttribute(1, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normalAndGlow));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, colorAndTeam));
    SetAttribute(3, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
}

const ModelPass::Mesh& ModelPass::MeshOf(const Model& model) {
    const auto [found, added] = meshes.try_emplace(&model);
    Mesh& mesh = found->second;
    if (!added) return mesh;

    std::vector<MeshVertex> vertices(model.Vertices().size());
    std::ranges::transform(model.Vertices(), vertices.begin(), Pack);
    // The model has to be owned by a shared_ptr. Otherwise this pointer counts as expired at once,
    // and the mesh is dropped at the next Draw.
    mesh.model = model.weak_from_this();
    FillBuffer(GL_ARRAY_BUFFER, mesh.vertices, vertices, GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, model.Indices(), GL_STATIC_DRAW);
    return mesh;
}

}  // namespace engine
