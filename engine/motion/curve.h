#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

inline namespace engine {

/// A smooth line through keys that never overshoots them: `Curve{{0, 0}, {0.5f, 1}, {1, 0}}`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Adds a key in its place, replacing one at the same time.
    void Add(Key key);

    /// Holds the first and last values outside the keys; 0 without any.
    float At(float time) const;

    const std::vector<Key>& Keys() const { return keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

}  // namespace engine
