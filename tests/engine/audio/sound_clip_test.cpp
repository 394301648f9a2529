/*
 * Checks loading of WAV sounds from disk, from good files to damaged ones. The fixture points the
 * resource root at a temporary folder, so a clip loaded by bare name is read from
 * "sounds/<name>.wav" there. A test therefore writes its file first and loads it afterwards.
 */
#include "engine/audio/sound_clip.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_output.h"
#include "engine/base/error.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioClipTest : public EngineTest {
protected:
    TemporaryFolder assets;
    ScopedResourceRoot root{assets.Path()};
};

TEST_F(AudioClipTest, ASavedRecordingLoadsAsAClipPastUnknownChunks) {
    const auto path = assets.Path() / "sounds/take.wav";
    Recording{{0.0f, 0.25f, -1.0f, 3.0f}}.SaveAsWav(path);
    // Offset 36 follows the 12-byte RIFF header and the 24-byte format chunk, so the new chunk
    // lands just before "data". Its size is the odd number 3, and the loader must also step over
    // the padding byte.
    ReplaceFile(path, ReadFile(path).insert(36, std::string("note\3\0\0\0odd\0", 12)));

    const SoundClipPtr clip = SoundClip::Load("take");
    // 0.25 * 32767 = 8191.75 rounds to 8192, and 3.0 is clamped to full scale.
    EXPECT_THAT(clip->Sound().samples, ElementsAre(0, 8192, -32767, 32767));
    // Four samples are two stereo frames.
    EXPECT_DOUBLE_EQ(clip->Duration(), 2.0 / Recording::sampleRate);
    EXPECT_EQ(SoundClip::Load("take"), clip);
}

TEST_F(AudioClipTest, ALongClipStillGivesAllItsSamples) {
    Waveform minute{1, 100, std::vector<std::int16_t>(6000, 7)};
    minute.samples.back() = -7;
    std::filesystem::create_directories(assets.Path() / "sounds");
    ReplaceFile(assets.Path() / "sounds/music.wav", EncodeWav(minute));

    const SoundClipPtr clip = SoundClip::Load("music");
    EXPECT_DOUBLE_EQ(clip->Duration(), 60);
    EXPECT_EQ(clip->Sound().samples, minute.samples);
}

TEST_F(AudioClipTest, AMissingOrDamagedFileNamesItself) {
    const auto load = [] { SoundClip::Load("bad"); };
    EXPECT_THAT(load, testing::ThrowsMessage<Error>(HasSubstr("sounds/bad.wav")));

    const std::string good = EncodeWav({1, 8000, {1, 2, 3, 4}});
    // The good file has 52 bytes: 44 of headers and 8 of samples. Dropping one byte cuts a sample
    // short, keeping 36 drops the whole data chunk, and 0x18 at offset 34 declares 24 bits per
    // sample. The last case has one sample for two channels, which is less than a frame.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a WAV file"},
        {"<html>not found</html>", "not a WAV file"},
        {good.substr(0, good.size() - 1), "cut short"},
        {good.substr(0, 36), "no \"data\" chunk"},
        {std::string(good).replace(34, 1, "\x18"), "16-bit PCM"},
        {EncodeWav({0, 8000, {1}}), "mono or stereo"},
        {EncodeWav({1, 0, {1}}), "sample rate"},
        {EncodeWav({2, 8000, {1}}), "no samples"},
    };
    for (const auto& [content, flaw] : cases) {
        ReplaceFile(assets.Path() / "sounds/bad.wav", content);
        EXPECT_THAT(load, testing::ThrowsMessage<Error>(
                              AllOf(HasSubstr("sounds/bad.wav"), HasSubstr(flaw))));
    }
}

}  // namespace
