#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/wav.h"

inline namespace engine {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// A named piece of sound, shared by everything that plays it.
class SoundClip {
public:
    SoundClip(std::string name, Waveform waveform);

    /// The resource "sounds/<name>.wav"; one name gives one clip for the engine's lifetime.
    /// Throws Error, naming the file, if it is missing or damaged.
    static SoundClipPtr Load(std::string_view name);

    const std::string& Name() const { return name; }
    const Waveform& Sound() const { return waveform; }

    /// In seconds, at pitch 1.
    double Duration() const { return waveform.Duration(); }

private:
    std::string name;
    Waveform waveform;
};

}  // namespace engine
