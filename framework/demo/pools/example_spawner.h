#pragma once

#include <vector>

#include "framework/ui/widgets/horizontal_alignment.h"

namespace Zentha::Demo {

/// Feeds the `ExamplePoolsManager` with random shapes, and keeps re-spacing a row of objects.
class ExampleSpawner : public Component {
public:
    std::vector<Ref<SceneObject>> spawnPositions;
    Ref<Components::HorizontalAlignment> alignment;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Routine SpawnShapes();
    Routine RespaceRow();
};

}  // namespace Zentha::Demo
