#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

inline namespace engine {

/// What a listener would have heard: left and right samples in turn, with full scale at 1.
struct Recording {
    static constexpr int sampleRate = Mixer::loopbackRate;

    std::vector<float> samples;

    void SaveAsWav(const std::filesystem::path& path) const;
};

/// Where the running engine's sound goes: to the audio device, or in a headless engine nowhere
/// until it is recorded.
class SoundOutput {
public:
    static SoundOutput& Current();

    SoundOutput();

    /// Null while the sound goes nowhere.
    Mixer* GetMixer() const { return mixer.get(); }

    /// From now on every frame renders its share of sound to memory. Only for a headless engine.
    void StartRecording();

    /// Hands over what was rendered since the last call; the recording goes on.
    Recording TakeRecording();

private:
    void RenderFrame();

    std::unique_ptr<Mixer> mixer;
    Recording recording;
    double framesOwed = 0;
};

}  // namespace engine
