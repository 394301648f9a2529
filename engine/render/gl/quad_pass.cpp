/*
 * Draws a batch of flat shapes, gathering those that share a texture into runs with one draw each.
 * For each shape, Add writes the vertices, works out the area covered and puts the triangles into
 * the run that RunFor picks. A grid over the screen remembers the last run in each cell, so shapes
 * can be regrouped without changing the order where they overlap. Prepare asks for the textures
 * ahead and belongs before the surface is bound for Draw.
 */
#include "engine/render/gl/quad_pass.h"

inline namespace engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndLook;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
flat out vec2 look;

void main() {
    gl_Position = position;
    uv = uvAndLook.xy;
    look = uvAndLook.zw;
    color = cornerColor;
})";

// For distance fields, look.x is the edge. With edge 0.5 and blur 0.2, a sample of 0.5 gives half
// cover and 0.55 gives 0.75. The derivatives make the ramp about a pixel wide, and the 0.001 floor
// prevents a division by zero where the field is flat.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 look;
out vec4 result;

void main() {
#ifdef DISTANCE_FIELD
    float inside = texture(picture, uv).r - look.x;
    float blur = max(length(vec2(dFdx(inside), dFdy(inside))) + look.y, 0.001);
    result = color * clamp(inside / blur + 0.5, 0.0, 1.0);
#else
    // The bias keeps to the sharper level until it would begin to shimmer.
    result = color * texture(picture, uv, -0.35);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), look.x);
#endif
})";

/// Light that is added is a colour that hides nothing, so one blend mode serves both.
Pixel Premultiplied(Color color, float glow) {
    const float alpha = ClampToUnit(color.a);
    // At alpha 0.5 and glow 1 the colour is halved and the stored alpha is 0, so blending keeps
    // the whole background and adds to it.
    return Pixel::From((color * alpha).WithAlpha(alpha * (1 - glow)));
}

}  // namespace

QuadPass::QuadPass(TextureStore& textures)
    : textures(textures),
      pictureProgram(VertexShader, FragmentShader),
      distanceProgram(VertexShader, FragmentShader, "#define DISTANCE_FIELD") {
    // The vertex array keeps these settings and their buffer, so Draw only has to refill that same
    // buffer.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndLook));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadPass::Prepare(const QuadBatch& batch) {
    const Picture* previous = nullptr;
    for (const QuadBatch::Shape& shape : batch.Shapes()) {
        if (shape.look.picture != previous) textures.RegionOf(previous = shape.look.picture);
    }
}

int QuadPass::Draw(const QuadBatch& batch) {
    if (batch.Shapes().empty()) return 0;
    vertices.clear();
    runCount = 0;
    lastRuns = {};
    for (const QuadBatch::Shape& shape : batch.Shapes()) Add(shape.look, batch.VerticesOf(shape));

    const std::span used(runs.data(), runCount);
    indices.clear();
    for (const Run& run : used)
        indices.insert(indices.end(), run.indices.begin(), run.indices.end());
    glBindVertexArray(layout);
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Quads are tested against depths but write none, so they don't cut into each other. The mask
    // is restored below because clearing the depth buffer obeys it too.
    glDepthMask(GL_FALSE);
    std::size_t first = 0;
    for (const Run& run : used) {
        (run.distanceField ? distanceProgram : pictureProgram).Use();
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indices.size()), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
        first += run.indices.size();
    }
    glDepthMask(GL_TRUE);
    return static_cast<int>(runCount);
}

void QuadPass::Add(const QuadLook& look, std::span<const QuadBatch::Vertex> corners) {
    const TextureRegion& region = textures.RegionOf(look.picture);
    const bool field =
        look.picture && std::holds_alternative<Picture::Distances>(look.picture->GetSource());
    const Vec2 settings = field ? Vec2(look.edge, look.softness) : Vec2(look.greyscale, 0);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    Area covered{Vec2(1), Vec2(-1)};
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({position, Vec4(region.uvOrigin + uv * region.uvSize, settings),
                            Premultiplied(color, look.glow)});
        const Vec2 point = Vec2(position) / position.w;
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }

    std::vector<std::uint32_t>& fan = RunFor(region.texture, field, covered).indices;
    // A fan around the first corner: with first = 8 and four corners it adds 8, 9, 10 and 8, 10,
    // 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        fan.insert(fan.end(), {first, first + i - 1, first + i});
    }
}

/// The earliest run with this texture that nothing under the shape is drawn after.
QuadPass::Run& QuadPass::RunFor(GLuint texture, bool distanceField, const Area& covered) {
    const auto cellOf = [](Vec2 point) {
        // Maps -1..1 to cells. The value 1 would land on GridSize, just past the last cell, so it
        // is clamped, as are points off the screen.
        return glm::clamp(glm::ivec2((point + 1.0f) * (GridSize / 2.0f)), 0, GridSize - 1);
    };
    const glm::ivec2 from = cellOf(covered.min), to = cellOf(covered.max);

    std::uint16_t index = 0;
    for (int y = from.y; y <= to.y; ++y) {
        // Starting at the latest run under the shape keeps overlapping shapes in order. After runs
        // with textures A and B, a shape with A over B's cells opens a third run, while on
        // untouched cells it joins run 0.
        for (int x = from.x; x <= to.x; ++x) index = std::max(index, lastRuns[y][x]);
    }
    while (index < runCount && runs[index].texture != texture) ++index;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) lastRuns[y][x] = index;
    }

    if (index == runCount) {
        // Runs left from earlier batches are reused for their memory, so their old indices must be
        // cleared. Adding a run can move the others, so a returned reference holds only until the
        // next call.
        if (runs.size() < ++runCount) runs.emplace_back();
        runs[index].texture = texture;
        runs[index].distanceField = distanceField;
        runs[index].indices.clear();
    }
    return runs[index];
}

}  // namespace engine
