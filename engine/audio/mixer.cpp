/*
 * Plays clips as OpenAL sources over one device and context, either a real device or a loopback
 * that renders into memory. Start takes an idle source or creates one, attaches the clip's cached
 * buffer and hands back an id; Adjust and Stop look that id up again. Sources are reused and
 * buffers kept until the mixer is destroyed. The context is made current when the connection
 * opens, and the other OpenAL calls rely on that.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

inline namespace engine {
namespace {

constexpr int maxVoices = 128;

template <class Function>
Function Extension(const char* name) {
    void* address = alcGetProcAddress(nullptr, name);
    if (!address) throw Error("The audio library has no {}", name);
    return reinterpret_cast<Function>(address);
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool IsSounding(ALuint source) { return Query(source, AL_SOURCE_STATE) == AL_PLAYING; }

/// The library places mono sound in space, which changes its level; stereo is played as it is.
Waveform InStereo(Waveform sound) {
    if (sound.channels == 2) return sound;
    std::vector<std::int16_t> stereo;
    stereo.reserve(2 * sound.samples.size());
    for (const std::int16_t sample : sound.samples) stereo.insert(stereo.end(), 2, sample);
    return {2, sound.sampleRate, std::move(stereo)};
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
struct Mixer::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    /// Takes over a device. None if it is null or refuses the attributes.
    static std::unique_ptr<Connection> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto connection = std::make_unique<Connection>();
        connection->device.reset(device);
        // The attributes are key and value pairs ended by a single 0, so the caller's pairs must
        // come without a terminator.
        attributes.insert(attributes.end(),
                          {ALC_STEREO_SOURCES, maxVoices, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        connection->context.reset(alcCreateContext(device, attributes.data()));
        // Returning here destroys the connection, which also closes the device.
        if (!connection->context) return nullptr;
        alcMakeContextCurrent(connection->context.get());
        return connection;
    }
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    auto connection = Connection::Open(alcOpenDevice(nullptr), {});
    return connection ? std::make_unique<Mixer>(std::move(connection)) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto connection = Connection::Open(
        open(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                        ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    if (!connection) throw Error("The loopback audio device could not be opened");
    return std::make_unique<Mixer>(std::move(connection));
}

Mixer::Mixer(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    voices.reserve(maxVoices);
    alListenerf(AL_GAIN, masterGain);
}

// Sources go first because OpenAL refuses to delete a buffer still attached to one. The context is
// then released from use before the connection member destroys it.
Mixer::~Mixer() {
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

Mixer::VoiceId Mixer::Start(const SoundClipPtr& clip, const VoiceSettings& settings,
                            double offset) {
    Voice* voice = FreeVoice();
    if (!voice) return 0;
    voice->id = ++lastId;
    voice->buffer = BufferOf(clip);
    // The chosen voice is idle, so it does not count itself among the copies. Loops always get the
    // full share.
    voice->share = settings.looping ? 1.0f : ShareOfNewCopy(voice->buffer);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->buffer));
    // Set before playing, the offset takes effect when the source starts.
    alSourcef(voice->source, AL_SEC_OFFSET, static_cast<float>(offset));
    // Adjust finds the voice by id and multiplies by its share, so both must be set by now.
    Adjust(voice->id, settings);
    alSourcePlay(voice->source);
    return voice->id;
}

void Mixer::Adjust(VoiceId id, const VoiceSettings& settings) {
    const Voice* voice = Find(id);
    if (!voice) return;
    alSourcef(voice->source, AL_GAIN, settings.gain * voice->share);
    alSourcef(voice->source, AL_PITCH, settings.pitch);
    alSourcei(voice->source, AL_LOOPING, settings.looping ? AL_TRUE : AL_FALSE);
}

// The voice keeps its entry; once stopped, its source counts as idle and FreeVoice can hand it out
// again.
void Mixer::Stop(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
}

void Mixer::Render(std::span<float> samples) {
    static const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // OpenAL counts frames here, and a frame is one left and one right sample, hence the half.
    render(connection->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

// Uploads a clip at its first playing and reuses that buffer later. The map's key is a shared
// pointer, so a clip stays alive as long as the mixer does.
unsigned Mixer::BufferOf(const SoundClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip, 0);
    if (isNew) {
        const Waveform stereo = InStereo(clip->Sound());
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_STEREO16, stereo.samples.data(),
                     static_cast<ALsizei>(std::span(stereo.samples).size_bytes()),
                     stereo.sampleRate);
    }
    return entry->second;
}

// Copies of a clip that start together are in phase, so a volley of ten would be ten times as
// strong as one shot. Each adds just enough for n of them to sum to the root of n, as a crowd does.
float Mixer::ShareOfNewCopy(unsigned buffer) const {
    // A sample offset of 0 marks copies that have been started but not yet mixed onward. For three
    // shots the shares are 1, 0.414 and 0.318, which sum to 1.732, the root of 3.
    const auto copies = static_cast<float>(std::ranges::count_if(voices, [&](const Voice& voice) {
        return voice.buffer == buffer && IsSounding(voice.source) &&
               Query(voice.source, AL_SAMPLE_OFFSET) == 0;
    }));
    return std::sqrt(copies + 1.0f) - std::sqrt(copies);
}

// Prefers an idle source and creates one only when all are sounding, up to maxVoices. The
// constructor reserved that many entries, so emplace_back never moves existing voices.
Mixer::Voice* Mixer::FreeVoice() {
    const auto idle = std::ranges::find_if_not(voices, IsSounding, &Voice::source);
    if (idle != voices.end()) return &*idle;
    if (voices.size() == maxVoices) return nullptr;

    Voice& voice = voices.emplace_back();
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return &voice;
}

// Reuse overwrites a voice's id, so an old id finds nothing afterwards. Until then a finished
// voice is still found.
Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

}  // namespace engine
