#pragma once

#include "engine/base/color.h"
#include "game/battle/pools/basic_unit.h"

inline namespace engine {
class WorldSprite;
}
enum class TeamID;

enum class BarSize { HOUSE_SIZE, HERO_SIZE, SOLDIER_SIZE };

/// Floats over a unit or tower. It shows when its owner is hit and fades a little later. Hiding
/// switches off only `tf`, so the pool never takes a hidden bar for a free one.
class HealthBar : public BasicUnit {
public:
    static constexpr Vec3 originScale{3, 0.5f, 1};
    static constexpr float TIME_ALIVE = 2;  ///< Seconds in full view after a hit.

    Ref<SceneObject> tf;      ///< The child that holds the two sprites.
    Ref<SceneObject> target;  ///< The anchor that it follows; none while it is in the pool.
    Ref<WorldSprite> bg;
    Ref<WorldSprite> fill;
    Color playerColor;
    Color botColor;

    /// A bar from the pool, which is the caller's until it is released.
    static HealthBar& Take(HealthBar& source, SceneObject& anchor, BarSize size);

    /// Full, hidden and in the side's colour.
    void OnInit(TeamID teamID);
    void SetSize(BarSize size);

    /// Shows that fraction and starts the wait for the fade afresh.
    void UpdateHp(float fraction);
    void UpdateFill(float fraction);

    /// Below 0 the bar hides.
    void UpdateAlpha(float opacity);

    bool IsShown() const { return tf->IsActive(); }

private:
    void OnDisable() override { target = nullptr; }
    void OnLateFrame() override;

    void Follow();

    float alpha = 0;
    double time = 0;  ///< When the fade begins.
};
