#pragma once

#include <string>
#include <vector>

#include "framework/core/assets/assets_list.h"
#include "framework/core/pools/pools_container.h"

// Samples of components and records that only hold things.

namespace Zentha::Demo {

/// Marks the root of a demonstration scene.
class DemoScene : public Component {};

class TemplatesList : public Common::AssetsList<SceneObject> {};

struct ExampleAssetsCollection {
    Common::SpritesList sprites;
    Common::SceneObjectList sceneObjects;
    TemplatesList templates;
};

class ExampleAssetReferences : public Component {
public:
    std::string label;
    std::vector<std::string> references;  ///< Resource names.
    std::vector<Ref<SceneObject>> loadedObjects;
    std::vector<Template<SceneObject>> templates;
    Common::PoolsContainer<Component> pools{nullptr};
};

}  // namespace Zentha::Demo
