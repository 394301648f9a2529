#pragma once

#include <deque>
#include <memory>

inline namespace engine {

class Picture;

/// Loaded pictures and portraits, oldest first. Drawing makes their textures ahead of need, a
/// little each frame, so that a page opens without a stall.
struct PictureQueue {
    std::deque<std::shared_ptr<const Picture>> waiting;
};

}  // namespace engine
