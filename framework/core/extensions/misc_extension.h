#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"

namespace Zentha::Common::MiscExtension {

/// Calls the callback if it is set.
template <class Callback, class... Args>
void Raise(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Lower case, but for the first letter and the character after each full stop and its white
/// space. A full stop in that place opens no sentence: ". . x" stays as it is.
std::string ToSentenceCase(std::string_view text);

/// A capital at the start of each word. A word all in capitals is left as it is.
std::string ToCapitalizeEachWord(std::string_view text);

/// Whether the point lies within the box's x and y extent, edges included.
bool InsideBounds(Vec2 point, const Box& bounds);

}  // namespace Zentha::Common::MiscExtension
