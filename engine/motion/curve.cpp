/*
 * Draws a cubic between each pair of neighbouring keys, with slopes worked out from the keys
 * around them. Add keeps the times sorted and unique, on which both the binary search in At and
 * the divisions in SlopeBetween depend.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/base/math.h"

inline namespace engine {
namespace {

float SlopeBetween(Curve::Key a, Curve::Key b) { return (b.value - a.value) / (b.time - a.time); }

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key key : keys) Add(key);
}

void Curve::Add(Key key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Key::time);
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    // There is now a key on each side of the time, so SlopeAt has the two keys it needs.
    const auto index = static_cast<std::size_t>(after - keys.begin());
    const Key from = keys[index - 1];
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    // A cubic Hermite curve: a smooth step between the values plus a part for the slopes that
    // vanishes at both keys. For {0, 0}, {0.5, 1}, {1, 0} at 0.25, t is 0.5, the slopes are 2 and
    // 0, bend is 1, and the result is 0.5 + 0.125 = 0.625.
    const float bend = SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t;
    return Lerp(from.value, after->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0) return SlopeBetween(keys[0], keys[1]);
    const float in = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return in;
    // Slopes 1 and 3 give 1.5, nearer the gentler one; 2 and -2 give 0. Equal signs also keep the
    // divisor from being zero.
    const float out = SlopeBetween(keys[index], keys[index + 1]);

    // Level at peaks, and the harmonic mean elsewhere: that is what rules out overshoot.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace engine
