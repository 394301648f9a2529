/*
 * Keeps the list of running drawables and works out where renderers lie and whether a camera sees
 * them. Each drawable remembers its place in the list, so it can leave without a search.
 */
#include "engine/render/drawable.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct RunningDrawables {
    std::vector<Drawable*> list;
};

}  // namespace

std::span<Drawable* const> Drawable::Running() { return EngineLocal<RunningDrawables>().list; }

void Drawable::OnEnable() {
    auto& list = EngineLocal<RunningDrawables>().list;
    place = list.size();
    list.push_back(this);
}

void Drawable::OnDisable() {
    auto& list = EngineLocal<RunningDrawables>().list;
    // The place may be out of date if this drawable is not in the list, so the slot must still
    // hold it.
    if (place >= list.size() || list[place] != this) return;
    // The last entry fills the gap, so order is not kept: A, B, C without A becomes C, B.
    list[place] = list.back();
    list[place]->place = place;
    list.pop_back();
}

Box Renderer::WorldBounds() const { return Transformed(LocalBounds(), Object().WorldMatrix()); }

Mat4 Renderer::MatrixFacing(const Camera& camera) const {
    const Mat4 turned = glm::mat4_cast(camera.Object().Rotation());
    return glm::scale(glm::translate(Mat4(1), Position()) * turned, Object().WorldScale());
}

bool Renderer::IsVisible() const {
    return IsRunning() && std::ranges::any_of(Camera::Running(), [this](const Camera* camera) {
               return camera->ShowsLayer(Object().Layer()) &&
                      camera->ViewFrustum().Touches(WorldBounds());
           });
}

}  // namespace engine
