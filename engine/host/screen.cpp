/*
 * Keeps the surface's measures in one EngineLocal record, where a safe area or display size that
 * was not set falls back on the surface's size.
 */
#include "engine/host/screen.h"

#include <optional>

#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct Surface {
    Vec2 size{540, 960};
    std::optional<Area> safeArea;
    std::optional<Vec2> displaySize;
};

}  // namespace

Vec2 Screen::Size() { return EngineLocal<Surface>().size; }
Area Screen::SafeArea() { return EngineLocal<Surface>().safeArea.value_or(Area{Vec2(0), Size()}); }
Vec2 Screen::DisplaySize() { return EngineLocal<Surface>().displaySize.value_or(Size()); }

void Screen::SetSize(Vec2 size) {
    auto& surface = EngineLocal<Surface>();
    surface.size = glm::max(size, Vec2(1));
    // The old area belonged to the old size, so a host must set the safe area after the size.
    surface.safeArea.reset();
}

void Screen::SetSafeArea(Area area) { EngineLocal<Surface>().safeArea = area; }
void Screen::SetDisplaySize(Vec2 size) { EngineLocal<Surface>().displaySize = size; }

}  // namespace engine
