#pragma once

#include <deque>
#include <memory>

inline namespace engine {

class Picture;

/// Pictures whose textures the next frames make ahead of need, oldest first. Those frames are slow,
/// so fill it behind a still screen. A picture that is shown before its turn is made on the spot.
struct PictureQueue {
    /// Adds every picture file.
    void AddAllFiles();

    std::deque<std::weak_ptr<const Picture>> waiting;
};

}  // namespace engine
