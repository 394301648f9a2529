#pragma once

#include <memory>
#include <optional>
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

    /// A copy of the samples. Those of a long resource, such as music, are read from its file
    /// again.
    Waveform Sound() const;

    /// In seconds, at pitch 1.
    double Duration() const { return duration; }

private:
    std::string name;
    double duration;
    std::optional<Waveform> waveform;
};

}  // namespace engine
