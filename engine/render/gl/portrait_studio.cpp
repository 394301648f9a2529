/*
 * Renders a model alone into an offscreen target and returns it as a bitmap, outlined if asked.
 * SeenBounds measures the posed model along the viewer's axes, Frame fits an orthographic view to
 * that box, and ModelPass draws it at twice the size. The picture is shrunk before the outline is
 * added, so the outline width counts in final pixels.
 */
#include "engine/render/gl/portrait_studio.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/gl/model_pass.h"
#include "engine/render/portrait.h"

inline namespace engine {
namespace {

constexpr int Supersampling = 2;

/// The box around the posed model as the viewer sees it.
Box SeenBounds(const PlacedModel& placed, Quat viewRotation) {
    std::vector<Mat4> nodes;
    // Placing the model by the inverse view rotation gives points in the viewer's axes: x and y
    // span the picture, z is depth.
    placed.model->PoseNodes(placed.pose, glm::mat4_cast(glm::inverse(viewRotation)), nodes);
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both ends.
    Box bounds{Vec3(Far), Vec3(-Far)};
    for (const Model::Vertex& vertex : placed.model->Vertices()) {
        const Vec3 point(nodes[vertex.node] * Vec4(vertex.position, 1));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

ModelView Frame(const PlacedModel& placed, const PortraitFraming& framing) {
    const Quat rotation = FromEuler({framing.pitch, 180 + framing.yaw, 0});
    const Box seen = SeenBounds(placed, rotation);
    const Vec2 pixels(framing.width, framing.height);
    // Units per pixel, with the outline and 2 more pixels kept free on each side. In a picture 100
    // high with outline 3, a model 1.8 high gives 1.8 / 90 = 0.02; if that is the larger fit, half
    // the view at zoom 1 is 100 * 0.02 / 2 = 1.
    const Vec2 fit = Vec2(seen.Size()) / (pixels - 2 * (framing.outlineWidth + 2));
    const Vec2 half = pixels * std::max(fit.x, fit.y) / framing.zoom / 2.0f;

    // A close-up keeps to the body, wherever the weapon reaches.
    const Vec2 middle(seen.Centre().x * (1 - Fraction(1, 1.4f, framing.zoom)),
                      Lerp(seen.min.y, seen.max.y, framing.focus));
    // A unit of slack in depth keeps the model's front and back from being clipped.
    const Mat4 projection = glm::orthoLH_NO(middle.x - half.x, middle.x + half.x, middle.y - half.y,
                                            middle.y + half.y, seen.min.z - 1, seen.max.z + 1);
    return {projection * glm::mat4_cast(glm::inverse(rotation)), rotation * Vec3(0, 0, -1000),
            StudioLight(rotation)};
}

/// How much of each pixel a round brush covers when it is run along the silhouette.
std::vector<float> OutlineCover(const Bitmap& picture, float radius) {
    const int width = picture.Width(), height = picture.Height();
    const int reach = static_cast<int>(std::ceil(radius));
    const auto alphaAt = [&, pixels = picture.Pixels()](int x, int y) {
        // Coordinates beyond the picture read the nearest edge pixel, so the border itself doesn't
        // count as a silhouette.
        return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)].a / 255.f;
    };
    std::vector<float> cover(picture.Pixels().size());
    const auto dab = [&](int x, int y, float alpha) {
        for (int j = std::max(y - reach, 0); j <= std::min(y + reach, height - 1); ++j) {
            for (int i = std::max(x - reach, 0); i <= std::min(x + reach, width - 1); ++i) {
                // With radius 2 and alpha 1, offset (2, 0) is covered fully and (2, 1), 2.24 away,
                // by 0.76. A fainter silhouette pixel reaches less far, which keeps the outline
                // smooth.
                const float depth = radius + alpha - glm::length(Vec2(i - x, j - y));
                // The maximum keeps overlapping dabs from adding up.
                cover[j * width + i] = std::max(cover[j * width + i], ClampToUnit(depth));
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = alphaAt(x, y);
            if (alpha == 0) continue;
            const float beside = std::min(
                {alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)});
            if (beside < 1) dab(x, y, alpha);
        }
    }
    return cover;
}

void AddOutline(Bitmap& picture, float radius, Color color) {
    const std::vector<float> cover = OutlineCover(picture, radius);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (cover[i] == 0) continue;
        Pixel& pixel = picture.Pixels()[i];
        const Color over = pixel.ToColor();
        // The outline goes under the picture and fills only what its alpha leaves open: at alpha
        // 0.25 and full cover, an opaque outline adds 0.75 of its colour.
        pixel = Pixel::From(over + color.WithAlpha(1) * (color.a * cover[i] * (1 - over.a)));
    }
}

}  // namespace

Bitmap TakePortrait(const PortraitRecipe& recipe, ModelPass& pass) {
    const auto& [model, material, framing] = recipe;
    ModelList models{
        {model.get(), &material, Mat4(1), {model->FindClip(framing.clip), framing.time}}};

    const RenderTarget target(framing.width * Supersampling, framing.height * Supersampling);
    glViewport(0, 0, target.Width(), target.Height());
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pass.Draw(models, Frame(models.front(), framing));

    Bitmap picture = target.Read().Shrunk(Supersampling);
    if (framing.outlineWidth > 0) AddOutline(picture, framing.outlineWidth, framing.outlineColor);
    return picture;
}

}  // namespace engine
