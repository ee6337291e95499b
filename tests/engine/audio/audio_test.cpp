/*
 * Checks that clips report their length and that sources play, loop, stop and share channels. The
 * clips are built in memory as small WAV and Ogg files, so no sound files are needed. One test
 * runs without an audio device, the other with SDL's dummy driver.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The lowest byte comes first: 8000, or 0x1F40, becomes 40 1F 00 00. The braces build the string
// from four characters, so zero bytes are kept.
std::string Le32(uint32_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

/// Mono, 8 bits, 8000 samples a second.
std::string Wav(double seconds) {
    const auto samples = static_cast<uint32_t>(seconds * 8000);
    // The first size counts what follows it, 36 header bytes and the samples. 0x10001 packs PCM
    // and one channel into two 16-bit fields, and 0x80001 packs one byte per frame and 8 bits. The
    // value 0x80 is silence in unsigned 8-bit sound.
    return "RIFF" + Le32(36 + samples) + "WAVEfmt " + Le32(16) + Le32(0x10001) + Le32(8000) + Le32(8000) +
           Le32(0x80001) + "data" + Le32(samples) + std::string(samples, '\x80');
}

std::string OggPage(char flags, uint32_t samples, const std::string& body) {
    // The body is one segment with a one-byte length, so it has to stay under 255 bytes.
    return std::string("OggS") + '\0' + flags + Le32(samples) + std::string(16, '\0') + '\1' + char(body.size()) + body;
}

TEST(AudioClip, KnowsItsLengthAndRefusesBrokenFiles) {
    // The length is the last page's sample position divided by the rate, 88200 / 44100 = 2
    // seconds.
    const std::string ogg = OggPage(2, 0, "\x01vorbis" + Le32(0) + '\2' + Le32(44100)) + OggPage(4, 88200, "sound");
    EXPECT_EQ(AudioClip::Decode(ogg)->Length(), 2);
    EXPECT_EQ(AudioClip::Decode(Wav(0.5))->Length(), 0.5);
    for (const std::string& whole : {ogg, Wav(0.01)}) {
        // Cutting the file at each possible place, down to nothing, must give no clip.
        for (size_t size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(AudioClip::Decode(whole.substr(0, size))) << size;
    }
}

using AudioSources = EngineTest;

TEST_F(AudioSources, PlayByTheGameClockWithoutADevice) {
    const auto source = Object::Create("Sound")->Add<AudioSource>();
    source->clip = AudioClip::Decode(Wav(0.5));
    source->Play();
    // A frame is about 16 ms, so 25 frames end before the clip's half second and the next ten pass
    // it.
    Frames(25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->object()->Copy()->Get<AudioSource>()->IsPlaying());
    Frames(10);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Frames(60);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, ShareTheDevicesChannelsAndItsOneStream) {
    // SDL reads this variable when audio is opened, so it has to be set before that.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open();
    ASSERT_TRUE(Audio::IsOpen());
    const auto play = [](double seconds) {
        const auto source = Object::Create("Sound")->Add<AudioSource>();
        source->clip = AudioClip::Decode(Wav(seconds));
        source->loop = true;
        source->Play();
        return source;
    };
    const auto oldMusic = play(20), music = play(20), effects = play(1);
    // The long clips compete for the one stream, and the later one takes it over.
    EXPECT_FALSE(oldMusic->IsPlaying());
    // A flood of single sounds may take neither the looping sound's channel nor the one needed by
    // the next source.
    for (int i = 0; i < 50; ++i) effects->PlayOnce(effects->clip);
    const auto latest = play(1);
    EXPECT_TRUE(effects->IsPlaying());

    // This source has already lost the stream, so stopping it must not silence the music that took
    // over.
    oldMusic->Stop();
    effects->Stop();
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(latest->IsPlaying());
}

}  // namespace
}  // namespace engine
