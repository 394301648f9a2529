#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_clip.h"

inline namespace engine {

/// Mixes voices with OpenAL, through a limiter that keeps the sum from clipping. It only makes
/// the sound: what counts as playing is `SoundSource`'s affair. One mixer lives at a time.
class Mixer {
    struct Connection;

public:
    static constexpr int loopbackRate = 48000;

    /// Leaves room for a crowded battle, so that the limiter is only a last resort.
    static constexpr float masterGain = 0.6f;

    /// Names one playing of a clip, and nothing once that is over. 0 never names any.
    using VoiceId = std::uint64_t;

    struct VoiceSettings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool looping = false;
    };

    /// Plays on the default audio device. None if there is no device that works.
    static std::unique_ptr<Mixer> OpenDevice();

    /// Plays into `Render`. Throws Error if the library cannot.
    static std::unique_ptr<Mixer> OpenLoopback();

    explicit Mixer(std::unique_ptr<Connection> connection);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Starts a clip `offset` seconds in. With every voice busy, it goes unheard and gives 0.
    VoiceId Start(const SoundClipPtr& clip, const VoiceSettings& settings, double offset);
    void Adjust(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    /// Mixes the next stereo samples of a loopback mixer.
    void Render(std::span<float> samples);

private:
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        VoiceId id = 0;
        float share = 1.0f;
    };

    unsigned BufferOf(const SoundClipPtr& clip);
    float ShareOfNewCopy(unsigned buffer) const;
    Voice* FreeVoice();
    Voice* Find(VoiceId id);

    std::unique_ptr<Connection> connection;
    std::unordered_map<SoundClipPtr, unsigned> buffers;
    std::vector<Voice> voices;
    VoiceId lastId = 0;
};

}  // namespace engine
