#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/wav.h"

inline namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A named piece of sound, shared by everything that plays it.
class AudioClip {
public:
    AudioClip(std::string name, Waveform waveform);

    /// The resource "sounds/<name>.wav"; one name gives one clip for the engine's lifetime.
    /// Throws Error, naming the file, if it is missing or damaged.
    static AudioClipPtr Load(std::string_view name);

    const std::string& Name() const { return name; }
    const Waveform& Sound() const { return waveform; }

    /// In seconds, at pitch 1.
    double Duration() const { return waveform.Duration(); }

private:
    std::string name;
    Waveform waveform;
};

}  // namespace engine
