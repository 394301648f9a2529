/*
 * Chooses where the engine's sound goes and turns recorded sound into a WAV file. A headless
 * engine starts with no mixer; StartRecording gives it a loopback mixer and a per-frame callback
 * that appends to the recording until TakeRecording empties it.
 */
#include "engine/audio/sound_output.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/files.h"

inline namespace engine {

void Recording::SaveAsWav(const std::filesystem::path& path) const {
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    Waveform waveform{2, sampleRate, std::vector<std::int16_t>(samples.size())};
    std::ranges::transform(samples, waveform.samples.begin(), [](float sample) {
        // Clamping comes first, since a sample of 1.5 would overflow 16 bits; it becomes 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * fullScale));
    });
    ReplaceFile(path, EncodeWav(waveform));
}

SoundOutput& SoundOutput::Current() { return EngineLocal<SoundOutput>(); }

SoundOutput::SoundOutput() {
    if (Engine::Current().Settings().headless) return;
    mixer = Mixer::OpenDevice();
    if (!mixer) Log::Warning("There is no audio device; the game will be silent.");
}

void SoundOutput::StartRecording() {
    if (!Engine::Current().Settings().headless) throw Error("Only a headless engine can record.");
    // A second call stops here, so RenderFrame is not registered twice.
    if (mixer) return;
    mixer = Mixer::OpenLoopback();
    Engine::Current().During(Phase::Present, [this] { RenderFrame(); });
}

Recording SoundOutput::TakeRecording() { return std::exchange(recording, {}); }

void SoundOutput::RenderFrame() {
    // The fraction of a frame is carried over. At 144 fps about 333.33 are owed each time, giving
    // 333, 333, then 334.
    framesOwed += double{Clock::RealDelta()} * Recording::sampleRate;
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);

    recording.samples.resize(recording.samples.size() + 2 * frames);
    mixer->Render(std::span(recording.samples).last(2 * frames));
}

}  // namespace engine
