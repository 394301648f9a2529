#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

/// Mono or stereo sound as 16-bit samples; stereo samples alternate left and right.
struct Waveform {
    int channels = 1;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;

    double Duration() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// Reads a 16-bit PCM WAV file's content. Throws Error, saying what is wrong with it.
Waveform DecodeWav(std::string_view file);

std::string EncodeWav(const Waveform& waveform);

}  // namespace engine
