// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/audio_clip.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/wav.h"

namespace pipoca::platform {
namespace {

// Checks the mixer, the clip decoders, the WAV writer and the rate halver without an audio device.
// Mixer tests create a voice, give it a clip, start it, render into a buffer and look at the
// result; buffers hold interleaved stereo, so frame n has its left sample at index 2 * n. Clips of
// one constant non-zero value let starts and lengths be counted to the exact frame. Decoder tests
// feed good, cut and damaged bytes and use LogCapture to check that a refusal gives null and one
// log line. The Ogg tests make their input with command-line encoders and are skipped where those
// are not installed.
constexpr int kRate = 48000;

// The value has to be non-zero wherever firstSound or soundingFrames looks at the result, because
// those helpers take a zero sample for silence.
std::shared_ptr<AudioClip> constantClip(int frames, float value = 0.5f, int rate = kRate) {
    return AudioClip::fromSamples("dc", rate, 1, std::vector<float>(frames, value));
}

// Index of the first frame whose left channel is not silent; -1 if none.
int64_t firstSound(const std::vector<float>& buf) {
    for (size_t i = 0; i < buf.size(); i += 2)
        if (buf[i] != 0.0f) return static_cast<int64_t>(i / 2);
    return -1;
}

// Looks at the left channel only and counts non-zero samples wherever they lie, so a gap in the
// middle lowers the count but does not end it.
int64_t soundingFrames(const std::vector<float>& buf) {
    int64_t n = 0;
    for (size_t i = 0; i < buf.size(); i += 2)
        if (buf[i] != 0.0f) ++n;
    return n;
}

// Renders in ragged blocks so block boundaries cannot hide an off-by-one.
std::vector<float> renderBlocks(Mixer& m, int frames, int block) {
    // The last block is cut to what remains: 10 frames in blocks of 3 are rendered as 3, 3, 3 and
    // 1. The write offset is done * 2 because each frame takes two floats.
    std::vector<float> all(static_cast<size_t>(frames) * 2);
    for (int done = 0; done < frames; done += block)
        m.render(all.data() + done * 2, std::min(block, frames - done));
    return all;
}

class TempDir {
  public:
    TempDir() {
        // mkdtemp replaces the X characters in place with a unique suffix, so the template must be
        // a writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/pipoca-audio-XXXXXX";
        path = mkdtemp(tmpl);
    }
    // Removes the folder with everything in it, so tests need not delete the files they write.
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// ---- Mixer timing ----

TEST(Mixer, PlayStartsOnTheNextRenderedFrame) {
    Mixer m;
    auto v = m.createVoice();
    v->setClip(constantClip(100));
    // Rendering with nothing playing still moves the mixer's clock. That is why startFrame() is
    // 333 below, counted from the mixer's creation, while the sound sits at index 0 of the next
    // buffer.
    auto before = renderBlocks(m, 333, 333);
    EXPECT_EQ(firstSound(before), -1);
    v->play();
    EXPECT_TRUE(v->isPlaying());
    EXPECT_EQ(v->startFrame(), 333);
    auto after = renderBlocks(m, 200, 200);
    EXPECT_EQ(firstSound(after), 0);
    EXPECT_FLOAT_EQ(after[0], 0.5f);
    EXPECT_FLOAT_EQ(after[1], 0.5f);
}

TEST(Mixer, DelayedClipStartsOnTheExactFrame) {
    struct Case {
        double delay;
        int renderedBefore;
        int block;
        int64_t expectedOffset;
    };
    // The expected offset is the delay times 48000, rounded to the nearest frame: 0.35 s gives
    // 16800, 0.00001 s is 0.48 of a frame and gives 0, and 0.00002 s is 0.96 and gives 1. A
    // negative delay counts as none. The block sizes put the start at a block's edge in some cases
    // and inside a block in others.
    const Case cases[] = {
        {0.0, 0, 256, 0},        {1.0, 0, 512, 48000},   {0.25, 1000, 37, 12000},
        {0.35, 123, 480, 16800}, {1.0 / 3, 7, 1, 16000}, {0.00001, 0, 64, 0},  // rounds to 0
        {0.00002, 0, 64, 1},     {-2.0, 50, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " after " +
                     std::to_string(c.renderedBefore));
        Mixer m;
        auto v = m.createVoice();
        v->setClip(constantClip(4800));
        renderBlocks(m, c.renderedBefore, 100);
        v->playDelayed(c.delay);
        EXPECT_EQ(v->startFrame(), c.renderedBefore + c.expectedOffset);
        EXPECT_TRUE(v->isPlaying());  // scheduled counts as playing
        // The 6000 frames after the start hold the whole 4800-frame clip and 1200 more, so the
        // voice must have ended by the time isPlaying() is asked.
        auto buf = renderBlocks(m, static_cast<int>(c.expectedOffset) + 6000, c.block);
        EXPECT_EQ(firstSound(buf), c.expectedOffset);
        EXPECT_EQ(soundingFrames(buf), 4800);
        EXPECT_FALSE(v->isPlaying());
    }
}

TEST(Mixer, PlayAgainRestartsAndPlayDelayedReschedules) {
    Mixer m;
    auto v = m.createVoice();
    v->setClip(constantClip(1000));
    v->play();
    renderBlocks(m, 600, 600);
    v->play();  // from the start again: a full 1000 frames more
    // After 600 of 1000 frames, a play() that merely carried on would give 400 frames here.
    EXPECT_EQ(soundingFrames(renderBlocks(m, 2000, 128)), 1000);

    v->playDelayed(0.5);
    v->playDelayed(0.1);  // the later call wins
    auto buf = renderBlocks(m, 30000, 1000);
    // 0.1 s is frame 4800. The replaced request would have started at frame 24000, and neither
    // delay is added to the other.
    EXPECT_EQ(firstSound(buf), 4800);
}

// ---- Volume ----

TEST(Mixer, VolumeIsClampedAndReadsBackClamped) {
    struct Case {
        float set;
        float readBack;
    };
    // NaN needs its own case: it compares false with both limits, so a plain clamp would let it
    // through, and one NaN sample would spoil the sum of all voices. It has to become 0, which is
    // silence.
    const Case cases[] = {{25.0f, 1.0f}, {1.0f, 1.0f}, {0.3f, 0.3f},    {0.0f, 0.0f},
                          {-3.0f, 0.0f}, {NAN, 0.0f},  {INFINITY, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.set));
        Mixer m;
        auto v = m.createVoice();
        v->setClip(constantClip(100, 0.5f));
        v->setVolume(c.set);
        EXPECT_FLOAT_EQ(v->volume(), c.readBack);
        v->play();
        auto buf = renderBlocks(m, 10, 10);
        EXPECT_FLOAT_EQ(buf[0], 0.5f * c.readBack);
        EXPECT_FLOAT_EQ(buf[1], 0.5f * c.readBack);
    }
}

TEST(Mixer, VolumeChangeWhilePlayingAppliesFromTheNextBlock) {
    Mixer m;
    auto v = m.createVoice();
    v->setClip(constantClip(1000, 0.8f));
    v->play();
    auto loud = renderBlocks(m, 100, 100);
    v->setVolume(0);  // muted sources keep running silently
    auto quiet = renderBlocks(m, 100, 100);
    v->setVolume(1);
    auto back = renderBlocks(m, 100, 100);
    // Index 198 is the left sample of frame 99, the last one before the change, so the old volume
    // must hold right up to the block's end.
    EXPECT_FLOAT_EQ(loud[198], 0.8f);
    EXPECT_EQ(soundingFrames(quiet), 0);
    EXPECT_TRUE(v->isPlaying());
    EXPECT_FLOAT_EQ(back[0], 0.8f);
    // All three blocks count towards the position, the muted one included: 300 frames at 48000 Hz.
    EXPECT_NEAR(v->time(), 300.0 / kRate, 1e-9);
}

// ---- Pitch and resampling ----

TEST(Mixer, PitchAndClipRateChangeThePlayedLength) {
    struct Case {
        float pitch;
        int clipRate;
        int64_t expectedFrames;
    };
    // The played length is the clip's frames * 48000 / (clip rate * pitch), rounded up because a
    // last partial step still sounds. A 24000 Hz clip at pitch 2 gives 4800 * 48000 / 48000 =
    // 4800, and pitch 0.85 gives 5647.06, so 5648.
    const Case cases[] = {
        {1.0f, kRate, 4800}, {2.0f, kRate, 2400},  {0.5f, kRate, 9600},
        {1.0f, 24000, 9600}, {1.0f, 96000, 2400},  {2.0f, 24000, 4800},
        {1.5f, kRate, 3200}, {0.85f, kRate, 5648},  // ceil(4800 / 0.85)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " clip rate " +
                     std::to_string(c.clipRate));
        Mixer m;
        auto v = m.createVoice();
        v->setClip(constantClip(4800, 0.5f, c.clipRate));
        v->setPitch(c.pitch);
        EXPECT_FLOAT_EQ(v->pitch(), c.pitch);
        v->play();
        // 20000 frames outlast the longest case, 9600. Blocks of 441 do not divide any of the
        // expected lengths, so each clip ends inside a block, where a wrong count would show.
        auto buf = renderBlocks(m, 20000, 441);
        EXPECT_EQ(firstSound(buf), 0);
        EXPECT_EQ(soundingFrames(buf), c.expectedFrames);
        EXPECT_FALSE(v->isPlaying());
    }
}

TEST(Mixer, HalfPitchInterpolatesBetweenNeighbours) {
    // A ramp: at half speed every other output frame falls halfway between two clip frames.
    std::vector<float> ramp{0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
    Mixer m;
    auto v = m.createVoice();
    v->setClip(AudioClip::fromSamples("ramp", kRate, 1, ramp));
    v->setPitch(0.5f);
    v->play();
    auto buf = renderBlocks(m, 12, 12);
    // Frame 9 reads clip position 4.5, halfway between the last sample, 0.8, and the silence after
    // it, hence 0.4. Frame 10 reads position 5, past the end, and is silent.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                              0.6f, 0.7f, 0.8f, 0.4f, 0.0f, 0.0f};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(buf[i * 2], expected[i], 1e-6) << "frame " << i;
}

// The pitch is the step through the clip, so zero would never reach the end and a negative one
// would run backwards. Only the sign of the replacement is checked for those two, while NaN must
// fall back to exactly 1.
TEST(Mixer, BadPitchIsKeptPositive) {
    Mixer m;
    auto v = m.createVoice();
    v->setPitch(0.0f);
    EXPECT_GT(v->pitch(), 0.0f);
    v->setPitch(-1.0f);
    EXPECT_GT(v->pitch(), 0.0f);
    v->setPitch(NAN);
    EXPECT_FLOAT_EQ(v->pitch(), 1.0f);
}

// ---- Loop, stop, channels, sums ----

TEST(Mixer, LoopingRepeatsSeamlesslyUntilTurnedOff) {
    std::vector<float> pattern{0.1f, 0.2f, 0.3f, 0.4f};
    Mixer m;
    auto v = m.createVoice();
    v->setClip(AudioClip::fromSamples("p", kRate, 1, pattern));
    v->setLoop(true);
    v->play();
    // Blocks of 3 against a pattern of 4 make the wrap fall at a different place in each block, so
    // a position lost between blocks would break the sequence.
    auto buf = renderBlocks(m, 10, 3);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(buf[i * 2], pattern[i % 4]) << "frame " << i;
    EXPECT_TRUE(v->isPlaying());
    auto lots = renderBlocks(m, 48000, 4096);
    EXPECT_EQ(soundingFrames(lots), 48000);
    EXPECT_TRUE(v->isPlaying());

    // Now at clip frame 2: the current pass finishes, then silence.
    v->setLoop(false);
    // 10 + 48000 frames have been played, and 48010 % 4 is 2, so the samples still to come are 0.3
    // and 0.4. Turning the loop off must neither cut the pass short nor start another.
    auto tail = renderBlocks(m, 6, 6);
    EXPECT_FLOAT_EQ(tail[0], 0.3f);
    EXPECT_FLOAT_EQ(tail[2], 0.4f);
    EXPECT_EQ(soundingFrames(tail), 2);
    EXPECT_FALSE(v->isPlaying());
}

TEST(Mixer, StopSilencesAtOnceAndRewinds) {
    Mixer m;
    auto v = m.createVoice();
    std::vector<float> ramp(1000);
    // Each sample has its own value, so the first one heard after a restart tells the position:
    // 0.001 means the start, while 0.501 would mean that stop() had kept the place. Starting at 1
    // / 1000 also keeps the first frame from looking silent.
    for (int i = 0; i < 1000; ++i) ramp[i] = (i + 1) / 1000.0f;
    v->setClip(AudioClip::fromSamples("ramp", kRate, 1, ramp));
    v->setLoop(true);
    v->play();
    renderBlocks(m, 500, 500);
    v->stop();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(soundingFrames(renderBlocks(m, 500, 500)), 0);
    v->play();
    auto buf = renderBlocks(m, 1, 1);
    EXPECT_FLOAT_EQ(buf[0], 0.001f);

    // Stopping a scheduled voice cancels it.
    v->playDelayed(0.01);
    v->stop();
    // The cancelled start lay 480 frames ahead, well inside these 2000, so a voice that was only
    // delayed would be heard.
    EXPECT_EQ(soundingFrames(renderBlocks(m, 2000, 2000)), 0);
}

TEST(Mixer, NewClipStopsTheVoice) {
    Mixer m;
    auto v = m.createVoice();
    v->setClip(constantClip(1000));
    v->play();
    renderBlocks(m, 10, 10);
    // Setting a clip stops the voice and does not carry on with the new sound, so a caller that
    // swaps clips has to call play() again.
    v->setClip(constantClip(1000, 0.25f));
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(soundingFrames(renderBlocks(m, 100, 100)), 0);
}

// A play() without a clip must leave the voice idle in both views, its own isPlaying() and the
// mixer's playingCount().
TEST(Mixer, PlayWithoutClipDoesNothing) {
    Mixer m;
    auto v = m.createVoice();
    v->play();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(m.playingCount(), 0);
}

TEST(Mixer, VoicesSumAndTheResultIsClamped) {
    Mixer m;
    auto a = m.createVoice();
    auto b = m.createVoice();
    a->setClip(constantClip(100, 0.25f));
    b->setClip(constantClip(50, 0.5f));
    a->play();
    b->play();
    auto buf = renderBlocks(m, 100, 100);
    EXPECT_FLOAT_EQ(buf[0], 0.75f);
    // Frame 60 lies past the 50 frames of b and within the 100 of a, so only 0.25 is left of the
    // sum.
    EXPECT_FLOAT_EQ(buf[2 * 60], 0.25f);  // b has ended

    auto c = m.createVoice();
    auto d = m.createVoice();
    c->setClip(constantClip(10, 0.7f));
    d->setClip(constantClip(10, 0.7f));
    auto e = m.createVoice();
    e->setClip(constantClip(10, -0.9f));
    c->play();
    d->play();
    // The first voice used up its 100 frames in the render above, so only c and d sound here: 0.7
    // + 0.7 = 1.4, which is limited to 1.
    buf = renderBlocks(m, 10, 10);
    EXPECT_FLOAT_EQ(buf[0], 1.0f);
    c->stop();
    d->stop();
    e->play();
    auto f = m.createVoice();
    f->setClip(constantClip(10, -0.9f));
    f->play();
    // Two voices at -0.9 add up to -1.8 and meet the lower limit. c and d are stopped first so
    // that they cannot lift the sum.
    buf = renderBlocks(m, 10, 10);
    EXPECT_FLOAT_EQ(buf[0], -1.0f);
}

TEST(Mixer, StereoClipKeepsItsChannelsAndMonoGoesToBoth) {
    Mixer m;
    auto s = m.createVoice();
    // The samples are interleaved, so these four make two frames. The third rendered frame, at
    // index 4, is already past the end.
    s->setClip(AudioClip::fromSamples("st", kRate, 2, {0.1f, -0.2f, 0.3f, -0.4f}));
    s->play();
    auto buf = renderBlocks(m, 3, 3);
    EXPECT_FLOAT_EQ(buf[0], 0.1f);
    EXPECT_FLOAT_EQ(buf[1], -0.2f);
    EXPECT_FLOAT_EQ(buf[2], 0.3f);
    EXPECT_FLOAT_EQ(buf[3], -0.4f);
    EXPECT_FLOAT_EQ(buf[4], 0.0f);
}

// Compressed sounds are kept as 16-bit samples; the mix of one must be the mix of the same
// sound held as floats, to within the 16-bit step, for mono and stereo, resampled and pitched,
// looping across the clip's end.
TEST(Mixer, SixteenBitClipsMixLikeTheirFloatOriginals) {
    struct Case {
        int channels, rate;
        float pitch;
        bool loop;
    };
    // Each case has its own clip rate and pitch, so the read position falls between samples in
    // different ways. The two looping cases also have to blend the last frame into the first.
    const Case cases[] = {{1, 22050, 1.0f, false}, {2, 44100, 0.85f, true}, {2, 48000, 1.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " ch at " + std::to_string(c.rate));
        const int frames = 3000;
        std::vector<float> f;
        std::vector<int16_t> q;
        for (int i = 0; i < frames * c.channels; ++i) {
            // In stereo, odd indices are the right channel and get half the level, so swapped or
            // mixed channels would show. In mono, i % 1 is 0 and every sample keeps the full
            // level.
            int16_t v = static_cast<int16_t>(
                std::lround(32767 * 0.8 * std::sin(i * 0.013) * (i % c.channels ? 0.5 : 1.0)));
            if (i == 0) v = -32768;  // full scale stays in range
            q.push_back(v);
            // The float copy comes from the rounded 16-bit value and not from the sine, so both
            // clips hold exactly the same sound and the tolerance below covers arithmetic alone.
            // The divisor 32768 maps -32768 to exactly -1.
            f.push_back(v / 32768.0f);
        }
        auto asFloat = AudioClip::fromSamples("f", c.rate, c.channels, f);
        auto as16 = AudioClip::fromPcm16("q", c.rate, c.channels, q);
        ASSERT_TRUE(as16);
        EXPECT_EQ(as16->frames(), frames);
        EXPECT_EQ(as16->pcm16Data() != nullptr, true);
        EXPECT_EQ(as16->floatData(), nullptr);
        std::vector<float> mixes[2];
        int k = 0;
        for (const auto& clip : {asFloat, as16}) {
            Mixer m(kRate);
            auto v = m.createVoice();
            v->setClip(clip);
            v->setPitch(c.pitch);
            v->setLoop(c.loop);
            v->setVolume(0.9f);
            v->play();
            mixes[k++] = renderBlocks(m, 9000, 700);
        }
        ASSERT_EQ(mixes[0].size(), mixes[1].size());
        // Two silent mixes would also match, so there must be real sound before the comparison
        // means anything.
        EXPECT_GT(soundingFrames(mixes[1]), 1000);
        for (size_t i = 0; i < mixes[0].size(); ++i)
            ASSERT_NEAR(mixes[0][i], mixes[1][i], 1e-6f) << "sample " << i;
    }
    LogCapture log;
    // Five samples cannot be split into whole stereo frames, so the clip is refused with one log
    // line.
    EXPECT_EQ(AudioClip::fromPcm16("bad", 48000, 2, std::vector<int16_t>(5)), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Mixer, DroppedVoicesLeaveTheMixAndHeldOnesStay) {
    Mixer m;
    auto kept = m.createVoice();
    {
        auto dropped = m.createVoice();
        dropped->setClip(constantClip(1000));
        dropped->setLoop(true);
        dropped->play();
    }
    EXPECT_EQ(m.voiceCount(), 2);  // until the next render notices
    // The dropped voice was looping and would sound for ever. This render must leave it out from
    // its first frame and also take it off the list, which is why the count falls only afterwards.
    auto buf = renderBlocks(m, 10, 10);
    EXPECT_EQ(soundingFrames(buf), 0);
    EXPECT_EQ(m.voiceCount(), 1);
    kept->setClip(constantClip(10));
    kept->play();
    EXPECT_EQ(soundingFrames(renderBlocks(m, 10, 10)), 10);
}

TEST(Mixer, VoiceOutlivingItsMixerIsHarmless) {
    std::shared_ptr<MixerVoice> v;
    {
        Mixer m;
        v = m.createVoice();
    }
    // From here the voice has no mixer, so its methods have to work on state the voice itself
    // keeps alive. It goes on reporting that it plays, as no render moves it towards its end.
    v->setClip(constantClip(10));
    v->play();
    v->setVolume(0.5f);
    EXPECT_TRUE(v->isPlaying());
}

TEST(Mixer, AdvancingWithoutOutputMatchesRendering) {
    // One mixer writes samples and the other gets a null buffer, which means advance without
    // output. Voices must move, end and report time alike in both, so that a game without sound
    // behaves like one with it.
    Mixer heard, silent;
    auto a = heard.createVoice();
    auto b = silent.createVoice();
    for (auto* v : {a.get(), b.get()}) {
        v->setClip(constantClip(44100, 0.5f, 44100));
        v->setPitch(1.37f);
    }
    a->playDelayed(0.1);
    b->playDelayed(0.1);
    std::vector<float> scratch(2 * 777);
    // The clip lasts 1 s / 1.37, about 35037 frames, after a delay of 4800, so it ends near frame
    // 39837. 60 blocks of 777 are 46620 frames, so the comparison covers the delay, the sound, the
    // end and some silence after it.
    for (int i = 0; i < 60; ++i) {
        heard.render(scratch.data(), 777);
        silent.render(nullptr, 777);
        ASSERT_EQ(a->isPlaying(), b->isPlaying()) << "block " << i;
        ASSERT_DOUBLE_EQ(a->time(), b->time()) << "block " << i;
    }
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(heard.framesRendered(), silent.framesRendered());
}

TEST(Mixer, RenderToBufferStaysInStepWithGameTime) {
    struct Case {
        int rate;
        double step;
        int steps;
    };
    for (const Case& c :
         {Case{48000, 1.0 / 60, 600}, Case{44100, 1.0 / 60, 600}, Case{22050, 1.0 / 144, 1440}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate));
        Mixer m(c.rate);
        int64_t total = 0;
        size_t smallest = SIZE_MAX, largest = 0;
        for (int i = 0; i < c.steps; ++i) {
            auto buf = m.renderToBuffer(c.step);
            smallest = std::min(smallest, buf.size() / 2);
            largest = std::max(largest, buf.size() / 2);
            total += static_cast<int64_t>(buf.size() / 2);
        }
        // Steps need not be whole frames: 22050 / 144 is 153.125. The fraction has to be carried
        // over, for dropping 0.125 in each of 1440 steps would lose 180 frames against the game's
        // clock.
        EXPECT_EQ(total, std::llround(c.steps * c.step * c.rate));
        EXPECT_EQ(m.framesRendered(), total);
        // Carrying the fraction may lengthen a buffer by one frame now and then, here 154 in place
        // of 153, but must not save up several frames for one buffer.
        EXPECT_LE(largest - smallest, 1u);
    }
    // At 48000 Hz a sixtieth of a second is 800 frames, or 1600 floats. A product that lands a
    // hair below 800 must not be cut down.
    Mixer exact;
    EXPECT_EQ(exact.renderToBuffer(1.0 / 60).size(), 1600u);  // 800 frames, never 799
}

TEST(Mixer, RenderOnAnotherThreadWhileTheGameChangesVoices) {
    // The audio device callback renders while the main thread plays and drops sources.
    Mixer m;
    auto clip = constantClip(2000, 0.1f);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> buf(2 * 256);
        while (!done.load()) {
            m.render(buf.data(), 256);
            std::this_thread::yield();
        }
    });
    // Each handle dies at the end of its round, often while the voice is still playing or waiting,
    // so voices are created, changed and dropped as the other thread mixes. Pitches run from 0.5
    // to 2 and volumes take 0, 0.5 and 1.
    for (int i = 0; i < 500; ++i) {
        auto v = m.createVoice();
        v->setClip(clip);
        v->setPitch(0.5f + (i % 7) * 0.25f);
        v->setVolume((i % 3) * 0.5f);
        if (i % 2)
            v->playDelayed(0.001 * (i % 5));
        else
            v->play();
        (void)v->isPlaying();
        if (i % 4 == 0) v->stop();
    }
    done = true;
    // The thread uses m and done by reference, so it has to be joined before either goes out of
    // scope.
    audio.join();
    // The thread may have finished its last render before the last handles were dropped. One more
    // pass, which needs no output, lets the mixer notice them before the count is read.
    m.render(nullptr, 1);
    EXPECT_EQ(m.voiceCount(), 0);
}

// ---- WAV ----

TEST(Wav, WriteAndLoadRoundTrip) {
    TempDir dir;
    struct Case {
        WavFormat format;
        int channels;
        int rate;
        float tolerance;
    };
    // Float samples must come back bit for bit, hence the zero tolerance. 16-bit samples are
    // rounded on the way, so they may be off by up to two steps.
    const Case cases[] = {{WavFormat::Pcm16, 2, 48000, 2.0f / 32767},
                          {WavFormat::Pcm16, 1, 22050, 2.0f / 32767},
                          {WavFormat::Float32, 2, 44100, 0.0f},
                          {WavFormat::Float32, 1, 8000, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " ch at " + std::to_string(c.rate));
        std::vector<float> samples;
        for (int i = 0; i < 1001 * c.channels; ++i) samples.push_back(std::sin(i * 0.01f) * 0.9f);
        // Both ends of the range are put in by hand, since the sine stops at 0.9 and would not
        // show a full-scale sample that wraps round.
        samples[0] = 1.0f;
        samples[1] = -1.0f;
        std::string path = dir.file("round trip.wav");
        ASSERT_TRUE(writeWav(path, samples, c.rate, c.channels, c.format));
        LogCapture log;
        auto clip = AudioClip::load(path);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(log.lines().empty());
        // The clip's name is the file name without folder and extension, and the space in it must
        // survive.
        EXPECT_EQ(clip->name(), "round trip");
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frames(), 1001);
        EXPECT_FLOAT_EQ(clip->length(), 1001.0f / c.rate);
        ASSERT_EQ(clip->samples().size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(clip->samples()[i], samples[i], c.tolerance) << "sample " << i;
    }
}

TEST(Wav, WritingClampsAndReportsAnUnwritablePath) {
    TempDir dir;
    std::string path = dir.file("loud.wav");
    ASSERT_TRUE(writeWav(path, {3.0f, -3.0f}, 48000));
    auto clip = AudioClip::load(path);
    ASSERT_TRUE(clip);
    // Samples beyond full scale have to come back as full scale. Converted without a limit, they
    // would not fit a 16-bit integer.
    EXPECT_NEAR(clip->samples()[0], 1.0f, 1e-4);
    EXPECT_NEAR(clip->samples()[1], -1.0f, 1e-4);

    LogCapture log;
    EXPECT_FALSE(writeWav(dir.file("no/such/folder/x.wav"), {0.0f, 0.0f}, 48000));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no/such/folder/x.wav"), std::string::npos);
}

// A WAV image with a hand-made header, for the formats we don't write ourselves.
std::vector<uint8_t> wavImage(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& data, uint16_t blockAlign = 0) {
    std::vector<uint8_t> v;
    // Writes the lowest n bytes of x, lowest first, as RIFF numbers are little-endian: put(16, 4)
    // adds 10 00 00 00 in hex.
    auto put = [&](uint32_t x, int n) {
        for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    auto tagStr = [&](const char* t) { v.insert(v.end(), t, t + 4); };
    // Zero means work it out: 2 channels of 16 bits give 4 bytes a frame. Another value goes in as
    // it is, so a header can be made to disagree with itself.
    if (!blockAlign) blockAlign = static_cast<uint16_t>(channels * bits / 8);
    tagStr("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for the WAVE tag, 24 for the fmt chunk
    // with its header, 8 for the data header, then the data. The samples therefore start at byte
    // 44.
    put(static_cast<uint32_t>(4 + 24 + 8 + data.size()), 4);
    tagStr("WAVE");
    tagStr("fmt ");
    put(16, 4);
    put(tag, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * blockAlign, 4);
    put(blockAlign, 2);
    put(bits, 2);
    tagStr("data");
    put(static_cast<uint32_t>(data.size()), 4);
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

TEST(Wav, DecodesEveryIntegerWidthAndDouble) {
    struct Case {
        const char* what;
        uint16_t tag, bits;
        std::vector<uint8_t> data;
        std::vector<float> expected;
    };
    // 8-bit WAV samples are unsigned around 0x80, so 0xC0 is (192 - 128) / 128 = 0.5, while the
    // wider ones are signed and little-endian: 00 00 40 is 0x400000, and 4194304 / 8388608 = 0.5.
    // Tag 3 marks floating point, where an infinity has to become 0 so that it cannot reach the
    // mix.
    const Case cases[] = {
        {"8-bit", 1, 8, {0x00, 0x80, 0xC0, 0xFF}, {-1.0f, 0.0f, 0.5f, 127 / 128.0f}},
        {"16-bit", 1, 16, {0x00, 0x80, 0x00, 0x40, 0xFF, 0xFF}, {-1.0f, 0.5f, -1 / 32768.0f}},
        {"24-bit",
         1,
         24,
         {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF},
         {-1.0f, 0.5f, -1 / 8388608.0f}},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}, {-1.0f, 0.5f}},
        {"double",
         3,
         64,
         {0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0x7F},  // 0.5, inf
         {0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = wavImage(c.tag, 1, 16000, c.bits, c.data);
        auto clip = AudioClip::decode(bytes.data(), bytes.size(), "x", "x.wav");
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->samples().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(clip->samples()[i], c.expected[i]) << "sample " << i;
    }
}

TEST(Wav, SkipsUnknownChunksIncludingOddSizedOnes) {
    auto base = wavImage(1, 1, 8000, 16, {0x00, 0x40});
    // The first 12 bytes are the RIFF tag, the size and the WAVE tag, so the extra chunk goes in
    // just before fmt. The stored RIFF size stays as it was, 12 bytes short of the new length, and
    // decoding must still succeed.
    std::vector<uint8_t> withList(base.begin(), base.begin() + 12);
    // The chunk says 3 bytes, but RIFF pads chunks to an even length. A reader that skipped only 3
    // would look for the next tag one byte early and miss fmt.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0 /* pad */};
    withList.insert(withList.end(), std::begin(list), std::end(list));
    withList.insert(withList.end(), base.begin() + 12, base.end());
    auto clip = AudioClip::decode(withList.data(), withList.size(), "x", "x.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 1);
    EXPECT_FLOAT_EQ(clip->samples()[0], 0.5f);
}

TEST(AudioClipLoad, BadFilesGiveNullAndOneErrorLineNamingTheFile) {
    TempDir dir;
    // 400 bytes are 100 stereo frames, and the header takes 44 bytes in front of them. The patches
    // below rely on that fixed layout.
    auto good = wavImage(1, 2, 48000, 16, std::vector<uint8_t>(400, 0x11));
    using Patch = std::pair<size_t, std::vector<uint8_t>>;
    auto patched = [&](std::initializer_list<Patch> patches) {
        auto v = good;
        for (const auto& [offset, bytes] : patches)
            std::copy(bytes.begin(), bytes.end(), v.begin() + static_cast<long>(offset));
        return v;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Offsets into the header: 8 WAVE tag, 12 fmt tag, 16 fmt size, 20 format, 22 channels, 24
    // rate, 32 block size, 34 bits, 36 data tag, 40 data size. Each case breaks one rule, so the
    // reason in the log can be told apart. The "no fmt" case renames the data chunk too, because a
    // data chunk met first gives a different error. In "chunk past end" the size is 0x1000, 4096
    // bytes where 400 remain.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV, Ogg Vorbis or Ogg Opus"},
        {"riff only", {'R', 'I', 'F', 'F'}, "not a RIFF WAVE"},
        {"not wave", patched({{8, {'A', 'V', 'I', ' '}}}), "not a RIFF WAVE"},
        {"compressed", patched({{20, {2, 0}}}), "unsupported sample format"},
        {"no channels", patched({{22, {0, 0}}}), "channels"},
        {"surround", patched({{22, {6, 0}}}), "channels"},
        {"zero rate", patched({{24, {0, 0, 0, 0}}}), "sample rate"},
        {"12-bit", patched({{34, {12, 0}}}), "sample size"},
        {"bad block size", patched({{32, {3, 0}}}), "block size"},
        {"huge data", patched({{40, {0xFF, 0xFF, 0xFF, 0xFF}}}), "truncated"},
        {"huge fmt", patched({{16, {0xFF, 0xFF, 0xFF, 0x7F}}}), "fmt chunk truncated"},
        {"short fmt", patched({{16, {8, 0, 0, 0}}}), "too short"},
        {"no fmt", patched({{12, {'j', 'u', 'n', 'k'}}, {36, {'j', 'u', 'n', 'k'}}}),
         "no fmt chunk"},
        {"no data", patched({{36, {'L', 'I', 'S', 'T'}}}), "no data chunk"},
        {"chunk past end", patched({{36, {'L', 'I', 'S', 'T', 0, 0x10, 0, 0}}}), "past the end"},
        {"data first", patched({{12, {'d', 'a', 't', 'a'}}}), "before the fmt"},
        {"ogg garbage", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8}, "Ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.file("bad.wav");
        writeBytes(path, c.bytes);
        // A fresh capture for each case keeps the count at one line per refusal.
        LogCapture log;
        EXPECT_EQ(AudioClip::load(path), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }

    LogCapture log;
    EXPECT_EQ(AudioClip::load(dir.file("missing.ogg")), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("missing.ogg"), std::string::npos);
    EXPECT_EQ(AudioClip::load(dir.path), nullptr);  // a folder
    // The same capture is still in use, so the folder's line comes on top of the one for the
    // missing file.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(AudioClipLoad, EveryTruncationOfAWavIsRefused) {
    std::vector<float> samples(64, 0.25f);
    // 32 stereo frames use all 64 samples. The cuts run from nothing at all to one byte short, so
    // even a missing last byte is an error and not a shorter clip; the full image at the end shows
    // that the cuts alone caused the refusals.
    auto bytes = encodeWav(samples.data(), 32, 2, 48000, WavFormat::Pcm16);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        LogCapture log;
        EXPECT_EQ(AudioClip::decode(bytes.data(), cut, "t", "t.wav"), nullptr) << "cut at " << cut;
        EXPECT_EQ(log.lines().size(), 1u) << "cut at " << cut;
    }
    EXPECT_TRUE(AudioClip::decode(bytes.data(), bytes.size(), "t", "t.wav"));
}

TEST(AudioClipLoad, FuzzedHeadersNeverCrash) {
    std::vector<float> samples(200, 0.25f);
    auto good = encodeWav(samples.data(), 100, 2, 48000, WavFormat::Float32);
    // A fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        auto v = good;
        int flips = 1 + static_cast<int>(rng() % 4);
        // The damage stays within the first 64 bytes, where the header is, since a wrong size or
        // format there changes how everything after it is read.
        for (int i = 0; i < flips; ++i) v[rng() % 64] = static_cast<uint8_t>(rng());
        LogCapture log;
        auto clip = AudioClip::decode(v.data(), v.size(), "f", "f.wav");
        if (clip) {
            ++accepted;
            EXPECT_TRUE(log.lines().empty());
            EXPECT_TRUE(clip->channels() == 1 || clip->channels() == 2);
            EXPECT_EQ(clip->samples().size() % clip->channels(), 0u);
            // Random bytes that land in a float sample can spell NaN or infinity, and an accepted
            // clip must not pass these on.
            for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s));
        } else {
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
    // Without an accepted round, the checks on accepted clips would not have run at all.
    EXPECT_GT(accepted, 0);  // some flips land in harmless fields
}

TEST(AudioClipMake, BadShapesAreRefused) {
    // In order: too many channels, a rate of zero, and five samples that do not fill whole stereo
    // frames. Six samples in two channels are accepted as 3 frames.
    LogCapture log;
    EXPECT_EQ(AudioClip::fromSamples("a", 48000, 3, std::vector<float>(6)), nullptr);
    EXPECT_EQ(AudioClip::fromSamples("b", 0, 1, std::vector<float>(6)), nullptr);
    EXPECT_EQ(AudioClip::fromSamples("c", 48000, 2, std::vector<float>(5)), nullptr);
    EXPECT_EQ(log.lines().size(), 3u);
    auto ok = AudioClip::fromSamples("d", 48000, 2, std::vector<float>(6));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->frames(), 3);
}

// ---- Ogg Vorbis ----

class OggTest : public ::testing::Test {
  protected:
    // Runs before each test with a new folder, so every test encodes its own tone. A skip here
    // keeps the test body from running, so the bodies can rely on ogg naming an encoded file.
    void SetUp() override {
        if (std::system("command -v oggenc >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "oggenc not found";
        // A 0.5 s 440 Hz tone, stereo with the right channel at half level.
        std::vector<float> samples;
        for (int i = 0; i < kFrames; ++i) {
            float s = 0.5f * std::sin(2 * 3.14159265f * 440 * i / 44100.0f);
            samples.push_back(s);
            samples.push_back(s * 0.5f);
        }
        std::string wav = dir.file("tone.wav");
        ASSERT_TRUE(writeWav(wav, samples, 44100));
        ogg = dir.file("tone.ogg");
        std::string cmd = "oggenc -Q -q 6 -o '" + ogg + "' '" + wav + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // A trial load tells whether the decoder is there. Only the "not built in" message leads
        // to a skip; another failure lets the test run and fail, so a broken decoder is not
        // mistaken for an absent one.
        LogCapture log;
        if (!AudioClip::load(ogg) && log.count("not built in") > 0)
            GTEST_SKIP() << "built without the Ogg Vorbis decoder";
    }
    static constexpr int kFrames = 22050;
    TempDir dir;
    std::string ogg;
};

#define OGG_TEST(name) TEST_F(OggTest, name)

// Root mean square of one channel of interleaved samples, starting at the channel's index and
// stepping over the others: {3, 0, 4, 0} with channel 0 of 2 gives the root of 25 / 2, about 3.54.
// A channel without samples gives 0 and so avoids a division by zero.
double rms(const std::vector<float>& s, int channel, int channels) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = channel; i < s.size(); i += channels, ++n) sum += s[i] * s[i];
    return n ? std::sqrt(sum / n) : 0;
}

OGG_TEST(DecodesWhatWasEncoded) {
    LogCapture log;
    auto clip = AudioClip::load(ogg);
    ASSERT_TRUE(clip) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    // The length must match to the frame, so padding added by the codec's fixed block sizes may
    // not show up in the clip.
    EXPECT_EQ(clip->frames(), kFrames);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    EXPECT_NE(clip->pcm16Data(), nullptr);  // held as 16-bit, as decoded
    // A sine of peak 0.5 has an rms of 0.5 / sqrt(2), about 0.354, and the right channel half of
    // that. Levels are compared because a lossy codec does not give back the same samples.
    EXPECT_NEAR(rms(clip->samples(), 0, 2), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(rms(clip->samples(), 1, 2), 0.25 / std::sqrt(2.0), 0.01);

    // And it plays: resampled from 44.1 kHz to the mixer's 48 kHz.
    Mixer m;
    auto v = m.createVoice();
    v->setClip(clip);
    v->play();
    // One second is twice the clip's length, so the voice has to be finished afterwards.
    m.renderToBuffer(1.0);
    EXPECT_FALSE(v->isPlaying());
}

OGG_TEST(EveryTruncationIsRefused) {
    auto bytes = readBytes(ogg);
    ASSERT_GT(bytes.size(), 100u);
    // Every cut in the headers, then a stride through the audio pages.
    for (size_t cut = 0; cut < bytes.size(); cut += cut < 4096 ? 1 : 97) {
        LogCapture log;
        // A cut may leave whole pages that would decode to a shorter sound. That must be refused
        // as well, or a half-copied file would pass unnoticed.
        EXPECT_EQ(AudioClip::decode(bytes.data(), cut, "t", "t.ogg"), nullptr) << "cut at " << cut;
        EXPECT_EQ(log.lines().size(), 1u) << "cut at " << cut;
    }
}

OGG_TEST(FuzzedStreamsNeverCrash) {
    auto good = readBytes(ogg);
    std::mt19937 rng(99);
    for (int round = 0; round < 400; ++round) {
        auto v = good;
        // One to eight bytes are overwritten, all in the first 4096, where the stream's headers
        // are. Either outcome is allowed: a clip with no log line and samples in range, or null
        // and one line.
        int flips = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < flips; ++i)
            v[rng() % std::min<size_t>(v.size(), 4096)] = static_cast<uint8_t>(rng());
        LogCapture log;
        auto clip = AudioClip::decode(v.data(), v.size(), "f", "f.ogg");
        if (clip) {
            EXPECT_TRUE(log.lines().empty());
            for (float s : clip->samples()) ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
        } else {
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
}

// ---- Ogg Opus (the voices) ----

class OpusTest : public ::testing::Test {
  protected:
    // Works like the Vorbis set-up: encode a tone with the outside tool, then try to load it, and
    // skip if the tool or the decoder is absent. A single 1 goes to writeWav for mono, as its
    // samples are not paired.
    void SetUp() override {
        if (std::system("command -v opusenc >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "opusenc not found";
        // 0.5 s of a 300 Hz tone at 16 kHz mono, as the voices are made.
        std::vector<float> samples;
        for (int i = 0; i < 8000; ++i)
            samples.push_back(0.5f * std::sin(2 * 3.14159265f * 300 * i / 16000.0f));
        std::string wav = dir.file("voice.wav");
        ASSERT_TRUE(writeWav(wav, samples, 16000, 1));
        opus = dir.file("voice.ogg");  // voices keep the .ogg name: the content says which codec
        std::string cmd = "opusenc --quiet --bitrate 24 '" + wav + "' '" + opus + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        LogCapture log;
        if (!AudioClip::load(opus) && log.count("not built in") > 0)
            GTEST_SKIP() << "built without the Ogg Opus decoder";
    }
    TempDir dir;
    std::string opus;
};

TEST_F(OpusTest, DecodesAt24kHzWithTheLengthThatWasEncoded) {
    LogCapture log;
    auto clip = AudioClip::load(opus);
    ASSERT_TRUE(clip) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(clip->name(), "voice");
    // Voices are kept at half Opus's rate: half the memory, and all the synthesisers made.
    EXPECT_EQ(clip->sampleRate(), 24000);
    EXPECT_EQ(clip->channels(), 1);
    // The encoder's pre-skip is dropped and the end trimmed to the granule position: the
    // decoded clip is the encoded length, so no sound is lost at either end.
    EXPECT_NEAR(clip->frames(), 12000, 2);
    // Until first played it holds only its file; its length is known all the same.
    EXPECT_FALSE(clip->prepared());
    EXPECT_EQ(clip->pcm16Data(), nullptr);
    // Asking for the samples is what decodes the clip, so the checks on the unprepared state have
    // to come before this call.
    auto s = clip->samples();
    EXPECT_TRUE(clip->prepared());
    EXPECT_NE(clip->pcm16Data(), nullptr);
    EXPECT_EQ(static_cast<int64_t>(s.size()), clip->frames());
    EXPECT_NEAR(rms(s, 0, 1), 0.5 / std::sqrt(2.0), 0.03);
    // Loud from the first hundredth of a second: nothing at the start is eaten.
    std::vector<float> head(s.begin() + 240, s.begin() + 480);
    // At 24000 Hz these 240 frames run from 10 to 20 ms and hold three whole cycles of 300 Hz. The
    // full level is about 0.354, so 0.2 leaves room for the codec but not for a missing start.
    EXPECT_GT(rms(head, 0, 1), 0.2);

    Mixer m;
    auto v = m.createVoice();
    v->setClip(clip);
    v->play();
    m.renderToBuffer(1.0);
    EXPECT_FALSE(v->isPlaying());

    // Given to a voice unplayed, it is decoded then, and sounds as loud.
    auto fresh = AudioClip::load(opus);
    ASSERT_TRUE(fresh);
    ASSERT_FALSE(fresh->prepared());
    Mixer m2;
    auto v2 = m2.createVoice();
    // Decoding has to be done by the time setClip() returns, before play() and before any render
    // asks for samples.
    v2->setClip(fresh);
    EXPECT_TRUE(fresh->prepared());
    v2->play();
    // 0.4 s is less than the clip's 0.5 s, so the whole buffer holds sound. The mono clip reaches
    // the left channel measured here.
    auto out = m2.renderToBuffer(0.4);
    EXPECT_GT(rms(out, 0, 2), 0.1);
}

// Halving the rate keeps what a voice holds (up to 10 kHz) at its level and removes what
// would fold back (from 14 kHz), in each channel on its own.
TEST(HalveRateTest, KeepsTheVoiceBandAndDropsWhatWouldAlias) {
    struct Case {
        double hz;
        double minGain, maxGain;
    };
    // The halved rate is 24000 Hz, which can hold tones up to 12000. Without a filter, 15000 Hz
    // would fold back to 9000 and 20000 Hz to 4000, right among the voice, so these two must be
    // all but gone. Between 9500 and 15000 Hz nothing is checked, which leaves the filter room to
    // fall.
    const Case cases[] = {{300, 0.98, 1.02}, {1000, 0.98, 1.02}, {6000, 0.97, 1.03},
                          {9500, 0.9, 1.03}, {15000, 0, 0.003},  {20000, 0, 0.003}};
    const int n = 9600;
    for (const Case& c : cases) {
        std::vector<int16_t> in(2 * n);
        for (int i = 0; i < n; ++i) {
            in[2 * i] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * c.hz * i / 48000));
            // The right channel shows two faults at once: a leak from the tone on the left would
            // make it ripple, and a filter that does not keep a constant level would shift it from
            // 8000.
            in[2 * i + 1] = 8000;  // a steady level
        }
        std::vector<int16_t> out = halveRate(in, 2);
        ASSERT_EQ(out.size(), in.size() / 2);
        double sum = 0;
        // Near the ends the filter lacks neighbours on one side, so 200 output frames are left out
        // at each: 200 to 4600 of 4800 are measured.
        int from = 200, to = n / 2 - 200;  // away from the ends
        for (int i = from; i < to; ++i) sum += double(out[2 * i]) * out[2 * i];
        // The rms of the output over that of the input sine, 16000 / sqrt(2) or about 11314, so 1
        // means the level is unchanged.
        double gain = std::sqrt(sum / (to - from)) / (16000 / std::sqrt(2.0));
        EXPECT_GE(gain, c.minGain) << c.hz << " Hz";
        EXPECT_LE(gain, c.maxGain) << c.hz << " Hz";
        for (int i = from; i < to; ++i) ASSERT_NEAR(out[2 * i + 1], 8000, 2) << c.hz << " Hz";
    }
    // An odd length rounds up: five frames give three, so the last input frame is not lost.
    EXPECT_EQ(halveRate(std::vector<int16_t>(5, 100), 1).size(), 3u);
}

TEST_F(OpusTest, CutOrDamagedStreamsGiveOneErrorLine) {
    auto good = readBytes(opus);
    ASSERT_GT(good.size(), 100u);
    // Each cut in the first 1024 bytes is tried, then every 37th to keep the run short.
    for (size_t cut = 0; cut < good.size(); cut += cut < 1024 ? 1 : 37) {
        LogCapture log;
        // Samples are decoded later, but a cut stream has to be refused here at once, since a
        // failure at first play would come too late for the caller to see the null.
        EXPECT_EQ(AudioClip::decode(good.data(), cut, "t", "t.ogg"), nullptr) << "cut at " << cut;
        EXPECT_EQ(log.lines().size(), 1u) << "cut at " << cut;
    }
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        auto v = good;
        int flips = 1 + static_cast<int>(rng() % 8);
        // The damage may fall anywhere in the file, sound packets included, and not just near the
        // headers.
        for (int i = 0; i < flips; ++i) v[rng() % v.size()] = static_cast<uint8_t>(rng());
        LogCapture log;
        auto clip = AudioClip::decode(v.data(), v.size(), "f", "f.ogg");
        if (clip) {
            EXPECT_TRUE(log.lines().empty());
            EXPECT_EQ(clip->sampleRate(), 48000);
            for (float x : clip->samples()) ASSERT_TRUE(x >= -1.0f && x <= 1.0f);
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            // The line has to name the source passed to decode(), or nobody could tell which voice
            // file is damaged.
            EXPECT_NE(log.lines()[0].text.find("f.ogg"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace pipoca::platform
