#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

inline namespace engine {

/// A set of layers; empty by default.
struct LayerSet {
    std::uint32_t bits = 0;

    static constexpr LayerSet All() { return {~0u}; }

    /// Throws for a layer that does not exist.
    static LayerSet Of(std::initializer_list<int> layers);

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerSet&) const = default;
};

/// The names of the layers, and which of them meet. Both last as long as the engine.
namespace Layers {

inline constexpr int Count = 32;

void SetName(int layer, std::string_view name);

/// Throws for an unknown name.
int Named(std::string_view name);

/// Lets triggers on either layer report bodies on the other. No two meet until this says so.
void LetMeet(int a, int b);

LayerSet MetBy(int layer);

}  // namespace Layers

}  // namespace engine
