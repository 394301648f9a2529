/*
 * Hands out one shared picture for each distinct recipe of model, material and framing, by
 * comparing a request with the sources of the pictures it already keeps.
 */
#include "engine/render/portrait.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct Gallery {
    // Owning pointers, so a portrait stays here after its callers let go of it.
    std::vector<std::shared_ptr<Picture>> portraits;
};

}  // namespace

std::shared_ptr<Picture> Portrait(std::shared_ptr<Model> model, const Material& material,
                                  const PortraitFraming& framing) {
    if (!model) throw Error("A portrait needs a model.");
    using SharedRecipe = std::shared_ptr<const PortraitRecipe>;
    const PortraitRecipe recipe{std::move(model), material, framing};

    auto& portraits = EngineLocal<Gallery>().portraits;
    for (const auto& portrait : portraits) {
        // Models compare by pointer, so two models that look the same get separate portraits.
        if (*std::get<SharedRecipe>(portrait->GetSource()) == recipe) return portrait;
    }
    portraits.push_back(std::make_shared<Picture>(recipe.model->Name(), framing.width,
                                                  framing.height,
                                                  std::make_shared<const PortraitRecipe>(recipe)));
    return portraits.back();
}

}  // namespace engine
