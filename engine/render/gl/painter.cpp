/*
 * Paints one frame: it collects the screen's quads, lets cameras with a target paint into their
 * textures, then paints the other cameras onto the screen and lays the screen quads on top. For
 * each camera the drawables are filtered by layer, sorted, and asked for models and quads.
 * Gathering comes before a surface is bound, because the texture store can take portraits, which
 * change the framebuffer and viewport. The queue, model list and batches are shared members,
 * refilled for each use.
 */
#include "engine/render/gl/painter.h"

#include <tuple>

#include "engine/base/guarded.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/portrait_studio.h"

inline namespace engine {
namespace {

constexpr Vec3 DefaultToLight{-0.45f, 0.8f, -0.4f};

void Bind(const Painter::Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.width, surface.height);
}

void ClearColor(Color color) {
    // Colours are multiplied by alpha to suit the blend function: white at alpha 0.5 clears to 0.5
    // in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Vec3 LightFor(const Camera& camera) {
    if (camera.target) return StudioLight(camera.Object().Rotation());
    const Vec3 toLight(ShaderValues::Get(ShaderValues::LightDirection));
    return Normalized(toLight == Vec3(0) ? DefaultToLight : toLight);
}

/// Undoes whatever the last drawable set.
void Reset(QuadBatch& batch, bool overEverything) {
    batch.SetTransform(Mat4(1));
    batch.SetClip(std::nullopt);
    batch.SetOverEverything(overEverything);
}

}  // namespace

// The header declares textures first because both passes take a reference to it. The portrait
// callback uses modelPass, so it may only run once that is built.
Painter::Painter()
    : textures([this](const PortraitRecipe& recipe) { return TakePortrait(recipe, modelPass); }),
      modelPass(textures),
      quadPass(textures),
      rehearsals{Picture::CreateDistanceField(4, 4), Picture::Create(Bitmap(6, 6)),
                 std::make_shared<Picture>("", 6, 6, Picture::CameraTarget{}), nullptr} {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameStats Painter::Paint(const Surface& screen) {
    stats = {};
    // The black clear below covers what this draws, and its draws are not counted in the stats.
    if (!rehearsals.empty()) RehearseNext(screen);
    textures.BeginFrame();
    GatherScreen();

    cameras.assign(Camera::Running().begin(), Camera::Running().end());
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        return std::pair(camera->order, camera->Object().InstanceId());
    });
    // Targets are painted first, so that cameras and quads on the screen can show this frame's
    // content.
    for (const Camera* camera : cameras) {
        if (camera->target) PaintTarget(*camera);
    }

    Bind(screen);
    ClearColor(Colors::Black);
    for (const Camera* camera : cameras) {
        if (!camera->target) PaintView(*camera, screen, false);
    }
    glDisable(GL_DEPTH_TEST);
    PaintQuads(screenQuads);
    return stats;
}

void Painter::RehearseNext(const Surface& screen) {
    screenQuads.Begin(Screen::Size());
    Reset(screenQuads, false);
    screenQuads.AddQuad({Vec2(0), Vec2(1)}, {.picture = rehearsals.back().get()});
    quadPass.Prepare(screenQuads);
    Bind(screen);
    // World quads are drawn with the depth test and screen quads without it, so both states are
    // rehearsed.
    for (const auto setDepthTest : {glEnable, glDisable}) {
        setDepthTest(GL_DEPTH_TEST);
        quadPass.Draw(screenQuads);
    }
    rehearsals.pop_back();
}

void Painter::GatherScreen() {
    queue.clear();
    for (Drawable* drawable : Drawable::Running()) queue.push_back({drawable, 0});
    SortQueue();

    screenQuads.Begin(Screen::Size());
    for (const Queued& next : queue) {
        Reset(screenQuads, false);
        Guarded(next.drawable, [&] { next.drawable->AddScreenQuads(screenQuads); });
    }
    quadPass.Prepare(screenQuads);
}

void Painter::GatherWorld(const Camera& camera) {
    const Vec3 forward = camera.Object().Forward();
    queue.clear();
    for (Drawable* drawable : Drawable::Running()) {
        if (!camera.ShowsLayer(drawable->Object().Layer())) continue;
        // The camera's own position is left out, as it would shift each depth by the same amount
        // and not change the order.
        queue.push_back({drawable, glm::dot(drawable->Position(), forward)});
    }
    SortQueue();

    const Frustum frustum = camera.ViewFrustum();
    models.clear();
    worldQuads.Begin(camera.ViewSize(), camera.WorldToClip());
    for (const Queued& next : queue) {
        Reset(worldQuads, next.drawable->overEverything);
        Guarded(next.drawable, [&] {
            next.drawable->AddModels(models, frustum);
            next.drawable->AddWorldQuads(worldQuads, camera);
        });
    }
    for (const DebugLine& line : DebugLines::Showing()) {
        Reset(worldQuads, !line.hiddenByModels);
        if (!camera.target) worldQuads.AddLine(line.from, line.to, line.color, 1.5f);
    }
    quadPass.Prepare(worldQuads);
}

void Painter::SortQueue() {
    std::ranges::sort(queue, {}, [](const Queued& queued) {
        const Drawable& drawable = *queued.drawable;
        // Later means on top: overEverything goes last, then the higher sorting order, then the
        // nearer drawable, since depth is negated. The id settles ties, so that equal drawables
        // don't swap places between frames.
        return std::tuple(drawable.overEverything, drawable.sortingOrder, -queued.depth,
                          drawable.Object().InstanceId());
    });
}

void Painter::PaintTarget(const Camera& camera) {
    const RenderTarget* target = textures.TargetOf(*camera.target);
    if (!target) return;
    PaintView(camera, {target->Framebuffer(), target->Width(), target->Height()}, true);
    target->Resolve();
}

void Painter::PaintView(const Camera& camera, const Surface& surface, bool fresh) {
    GatherWorld(camera);
    Bind(surface);
    // With a background of alpha 0, a screen camera keeps what earlier cameras drew and paints
    // over it.
    if (fresh || camera.background.a > 0) ClearColor(camera.background);
    if (models.empty() && worldQuads.Shapes().empty()) return;

    // Depths left by the previous camera would hide this one's models. The clear works only while
    // depth writes are on, which is why QuadPass::Draw turns them back on.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    stats.drawCalls +=
        modelPass.Draw(models, {camera.WorldToClip(), camera.Position(), LightFor(camera)});
    stats.models += static_cast<int>(models.size());
    for (const PlacedModel& placed : models) {
        stats.modelTriangles += static_cast<int>(placed.model->Indices().size() / 3);
    }
    // Quads follow the models so that they are tested against the models' depths and blend over
    // their colours.
    PaintQuads(worldQuads);
}

void Painter::PaintQuads(const QuadBatch& batch) {
    stats.drawCalls += quadPass.Draw(batch);
    stats.quads += static_cast<int>(batch.Shapes().size());
}

}  // namespace engine
