/*
 * Plays generated sine tones through sound sources and judges the result by ear, so to speak: by
 * the peak and frequency of what the output recorded. The host steps the engine by hand at 60
 * frames a second, so lengths can be checked closely. Listen needs a recording to be running, and
 * each call moves playback on by 0.05 seconds more than it returns. Tests that follow a position
 * in a clip have to count that in.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_output.h"
#include "tests/support/engine_test.h"

namespace {

constexpr float toneLevel = 0.25f;
// The peak expected of a single tone at full volume, once the mixer has applied its gain.
constexpr float heardLevel = toneLevel * Mixer::masterGain;

SoundClipPtr Tone(double hertz, double seconds) {
    Waveform tone{.sampleRate = 32000};
    for (int i = 0; i < seconds * tone.sampleRate; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * hertz * i / tone.sampleRate);
        tone.samples.push_back(static_cast<std::int16_t>(wave * toneLevel * 32767));
    }
    return std::make_shared<SoundClip>("tone", std::move(tone));
}

// Takes the larger swing to either side of zero, so samples from -0.3 to 0.2 give 0.3. The
// recording must not be empty.
float Peak(const Recording& heard) {
    const auto [low, high] = std::ranges::minmax(heard.samples);
    return std::max(-low, high);
}

// Counts the upward zero crossings in one channel of the interleaved stereo samples and divides by
// the length in seconds, which is size / 2 / sampleRate. A tone of 400 Hz heard for 0.2 seconds
// has 80 crossings. One crossing more or less shifts the result by 5 Hz, hence the tolerance of 6
// in the tests.
double Frequency(const Recording& heard) {
    int cycles = 0;
    for (std::size_t i = 2; i < heard.samples.size(); i += 2) {
        cycles += heard.samples[i - 2] < 0 && heard.samples[i] >= 0;
    }
    return 2.0 * cycles * Recording::sampleRate / static_cast<double>(heard.samples.size());
}

class SoundSourceTest : public EngineTest {
protected:
    static SoundSource& NewSource() { return SceneObject::Create().Add<SoundSource>(); }

    /// Records a stretch of sound, once the mixer has eased into the latest changes.
    Recording Listen(double seconds = 0.2) {
        SoundOutput& output = SoundOutput::Current();
        output.StartRecording();
        host->Step(3);
        // Throws away the three frames in which levels may still be moving. Recording goes on, so
        // the second take holds just the stretch that was asked for.
        output.TakeRecording();
        host->Run(seconds);
        return output.TakeRecording();
    }

    // Measures in real time, so it also works when the game clock stands still.
    double TimeUntilSilent(const SoundSource& source) {
        const double start = Clock::RealNow();
        host->RunUntil([&] { return !source.IsPlaying(); });
        return Clock::RealNow() - start;
    }
};

TEST_F(SoundSourceTest, PitchScalesFrequencyAndLengthWithOrWithoutAMixer) {
    for (const float pitch : {0.5f, 1.0f, 2.0f}) {
        // The check for a null mixer below needs an engine in which nothing has been recorded yet,
        // and the previous round has called Listen.
        Restart();
        // Sound must keep its own pace even when game time is stopped.
        Clock::SetScale(0);
        SoundSource& source = NewSource();
        source.SetPitch(pitch);

        source.PlayOnce(Tone(400, 1));
        EXPECT_NEAR(TimeUntilSilent(source), 1 / pitch, 0.02);
        EXPECT_EQ(SoundOutput::Current().GetMixer(), nullptr);

        source.PlayOnce(Tone(400, 1));
        EXPECT_NEAR(Frequency(Listen()), 400 * pitch, 6);
        // Listen has already used up 3 frames and 0.2 seconds, 0.25 in all.
        EXPECT_NEAR(TimeUntilSilent(source), 1 / pitch - 0.25, 0.04);
        EXPECT_EQ(Peak(Listen()), 0);
    }
}

TEST_F(SoundSourceTest, VolumeAndMuteActOnALoopThatKeepsPlaying) {
    SoundSource& source = NewSource();
    // The clip is shorter than one Listen, so a steady level depends on the loop. It holds 40
    // whole cycles and joins up with itself without a jump.
    source.SetClip(Tone(400, 0.1));
    source.SetLooping(true);
    source.Play();
    EXPECT_NEAR(Peak(Listen()), heardLevel, 0.01);

    // A volume set while muted must take effect after unmuting.
    source.SetVolume(0.5f);
    source.SetMuted(true);
    EXPECT_EQ(Peak(Listen()), 0);
    EXPECT_TRUE(source.IsPlaying());

    source.SetMuted(false);
    EXPECT_NEAR(Peak(Listen()), heardLevel / 2, 0.01);
}

TEST_F(SoundSourceTest, PlaysUntilItsLastOneShotEndsWhateverBecomesOfItsClip) {
    SoundSource& source = NewSource();
    source.SetLooping(true);
    source.SetClip(Tone(300, 1));
    source.Play();
    source.PlayOnce(Tone(400, 0.6));
    source.PlayOnce(Tone(500, 0.2));
    // Taking the clip away ends the loop, which would otherwise never fall silent. The one-shots
    // play on, and the longer one lasts 0.6 seconds.
    source.SetClip(nullptr);
    EXPECT_NEAR(TimeUntilSilent(source), 0.6, 0.02);
}

TEST_F(SoundSourceTest, StoppingDeactivatingOrDestroyingEndsEverySound) {
    using Ending = void (*)(SoundSource&);
    const Ending endings[] = {[](SoundSource& source) { source.Stop(); },
                              [](SoundSource& source) { source.Object().SetActive(false); },
                              [](SoundSource& source) { source.Object().DestroyNow(); }};
    for (const Ending end : endings) {
        SoundSource& source = NewSource();
        source.SetClip(Tone(300, 5));
        source.Play();
        source.PlayOnce(Tone(400, 5));
        // Two tones together rise above the level of one, which proves that both the clip and the
        // one-shot are sounding before the ending is tried.
        ASSERT_GT(Peak(Listen()), heardLevel);

        end(source);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Peak(Listen()), 0);
    }
}

TEST_F(SoundSourceTest, APauseOrTheBackgroundHoldsTheClipWhereItWas) {
    Waveform lowThenHigh = Tone(400, 0.5)->Sound();
    std::ranges::copy(Tone(800, 1)->Sound().samples, std::back_inserter(lowThenHigh.samples));
    SoundSource& source = NewSource();
    source.PlayOnce(std::make_shared<SoundClip>("two notes", lowThenHigh));
    // 0.05 + 0.45 seconds bring playback exactly to the change from 400 to 800 Hz.
    EXPECT_NEAR(Frequency(Listen(0.45)), 400, 6);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // The wait is longer than the whole clip of 1.5 seconds, so a sound that ran on unheard would
    // be over by the time it is resumed.
    EXPECT_EQ(Peak(Listen(2)), 0);
    source.Resume();
    EXPECT_NEAR(Frequency(Listen()), 800, 6);

    host->SetInBackground(true);
    EXPECT_EQ(Peak(Listen(2)), 0);
    host->SetInBackground(false);
    EXPECT_NEAR(Frequency(Listen()), 800, 6);
}

TEST_F(SoundSourceTest, OneSwitchedOffInTheBackgroundPlaysAgainAfterwards) {
    SoundSource& source = NewSource();
    host->SetInBackground(true);
    // Disabling happens between the two background changes, so the source must not stay held once
    // it is enabled again.
    source.SetEnabled(false);
    host->SetInBackground(false);
    source.SetEnabled(true);
    source.PlayOnce(Tone(400, 1));
    EXPECT_NEAR(Frequency(Listen()), 400, 6);
}

TEST_F(SoundSourceTest, AVolleyOfFourIsTwiceAsStrongAsOneShot) {
    const SoundClipPtr shot = Tone(400, 1);
    for (int i = 0; i < 4; ++i) NewSource().PlayOnce(shot);
    // Four equal tones in step would add up to four times the level; the mixer is expected to let
    // them reach twice.
    EXPECT_NEAR(Peak(Listen()), 2 * heardLevel, 0.02);
}

TEST_F(SoundSourceTest, MoreSoundsThanVoicesAreLimitedRatherThanClipped) {
    // Recording starts before the sounds do, so the sudden onset, where a limiter has the least
    // time to react, is part of the peak.
    SoundOutput::Current().StartRecording();
    SoundSource& source = NewSource();
    for (int i = 0; i < 200; ++i) source.PlayOnce(Tone(200 + 7 * i, 0.3));
    host->Run(0.5);

    const float peak = Peak(SoundOutput::Current().TakeRecording());
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.0001f);  // A recording is not clamped, so only the limiter holds it here.
}

}  // namespace
