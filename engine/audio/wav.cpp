/*
 * Converts between WAV file bytes and 16-bit samples. Decoding checks the file header, finds the
 * format and data chunks by walking the chunk list, and rejects what the engine does not play
 * before copying samples. Encoding nests the same two chunks inside an outer one.
 */
#include "engine/audio/wav.h"

#include <bit>
#include <cstring>

#include "engine/base/error.h"

inline namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are copied as they stand");

// The fields add up to 16 bytes without padding, matching the layout in the file. Extra bytes in a
// longer format chunk are ignored.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::uint16_t pcmEncoding = 1;
constexpr std::uint32_t highestSampleRate = 384000;
constexpr std::size_t fileHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;

template <class T>
T Read(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw Error("the file is cut short");
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

template <class T>
std::string_view BytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t at = fileHeaderSize; at + chunkHeaderSize <= file.size();) {
        // A chunk header is a four-byte id followed by a four-byte body size.
        const std::size_t size = Read<std::uint32_t>(file.substr(at + id.size()));
        const std::string_view body = file.substr(at + chunkHeaderSize, size);
        // substr shortens a body that runs past the end, so a smaller size than declared reveals
        // truncation, even in a chunk that is merely passed over.
        if (body.size() < size) throw Error("the file is cut short");
        if (file.substr(at).starts_with(id)) return body;
        // Bodies of odd length are followed by a padding byte: a size of 5 advances by 8 + 5 + 1 =
        // 14.
        at += chunkHeaderSize + size + size % 2;
    }
    throw Error("there is no \"{}\" chunk", id);
}

std::string Chunk(std::string_view id, std::string_view body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return std::string(id).append(BytesOf(&size)).append(body);
}

}  // namespace

Waveform DecodeWav(std::string_view file) {
    if (file.size() < fileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw Error("not a WAV file");
    }
    const auto format = Read<Format>(FindChunk(file, "fmt "));
    if (format.encoding != pcmEncoding || format.bitsPerSample != 16 || format.channels < 1 ||
        format.channels > 2) {
        throw Error("expected 16-bit PCM in mono or stereo");
    }
    if (format.sampleRate == 0 || format.sampleRate > highestSampleRate) {
        throw Error("a sample rate of {} cannot be played", format.sampleRate);
    }

    const std::string_view data = FindChunk(file, "data");
    // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames, and 8
    // bytes are copied.
    const std::size_t frames = data.size() / sizeof(std::int16_t) / format.channels;
    if (frames == 0) throw Error("there are no samples");

    Waveform waveform{format.channels, static_cast<int>(format.sampleRate),
                      std::vector<std::int16_t>(frames * format.channels)};
    std::memcpy(waveform.samples.data(), data.data(),
                waveform.samples.size() * sizeof(std::int16_t));
    return waveform;
}

std::string EncodeWav(const Waveform& waveform) {
    const auto channels = static_cast<std::uint16_t>(waveform.channels);
    const auto rate = static_cast<std::uint32_t>(waveform.sampleRate);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    // For 48000 Hz stereo, a frame is 4 bytes and a second is 192000.
    const Format format{pcmEncoding, channels, rate, rate * frameSize, frameSize, 16};
    const std::string_view data = BytesOf(waveform.samples.data(), waveform.samples.size());
    // No padding is needed, as the format takes 16 bytes and each sample 2.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(&format)) + Chunk("data", data));
}

}  // namespace engine
