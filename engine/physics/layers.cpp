/*
 * Keeps the names of the 32 layers and, for each layer, a mask of those it meets, in one table
 * that belongs to the engine.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/error.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, Layers::Count> names;
    std::array<LayerSet, Layers::Count> met;
};

}  // namespace

LayerSet LayerSet::Of(std::initializer_list<int> layers) {
    LayerSet mask;
    for (const int layer : layers) {
        if (layer < 0 || layer >= Layers::Count) throw Error("There is no layer {}.", layer);
        // The check above keeps the shift below 32, the width of the mask.
        mask.bits |= 1u << layer;
    }
    return mask;
}

void Layers::SetName(int layer, std::string_view name) {
    At(EngineLocal<LayerTable>().names, layer) = name;
}

int Layers::Named(std::string_view name) {
    const auto& names = EngineLocal<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    // If two layers share a name, the lower one wins.
    if (name.empty() || found == names.end()) throw Error("There is no layer named '{}'.", name);
    return static_cast<int>(found - names.begin());
}

void Layers::LetMeet(int a, int b) {
    auto& met = EngineLocal<LayerTable>().met;
    // Both rows are set, so either side can be asked: for 2 and 5, row 2 gains bit 5 and row 5
    // gains bit 2.
    At(met, a).bits |= LayerSet::Of({b}).bits;
    At(met, b).bits |= LayerSet::Of({a}).bits;
}

LayerSet Layers::MetBy(int layer) { return At(EngineLocal<LayerTable>().met, layer); }

}  // namespace engine
