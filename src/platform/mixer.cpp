// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace pipoca::platform {

// Mixes the clips of many voices into interleaved stereo blocks, with the count of rendered frames
// as its clock. Voices and mixer share one state object, whose mutex lets game code change a voice
// while another thread renders. Playing a voice only schedules it against that clock; render()
// starts it at the right frame, advances its position and stops it at the end. Since both sides
// own the shared state, a voice remains usable after its mixer is gone.
MixerVoice::MixerVoice(std::shared_ptr<detail::MixerShared> shared) : shared_(std::move(shared)) {}

void MixerVoice::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip) clip->prepare();  // here, before the audio thread can read it
    std::lock_guard<std::mutex> lock(shared_->mutex);
    clip_ = std::move(clip);
    // A new clip, or a null one, ends playback and rewinds; volume, pitch, loop and bus stay as
    // they were.
    state_ = State::Stopped;
    position_ = 0;
}

std::shared_ptr<AudioClip> MixerVoice::clip() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return clip_;
}

void MixerVoice::setVolume(float volume) {
    // NaN fails both comparisons and ends up silent.
    float v = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    volume_ = v;
}

float MixerVoice::volume() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return volume_;
}

void MixerVoice::setPitch(float pitch) {
    constexpr float kMin = 1.0f / 64, kMax = 64.0f;
    // std::clamp would pass NaN through, so it is caught first. The positive minimum, which also
    // replaces zero and negative pitches, makes the position move forward.
    float p = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMin, kMax);
    std::lock_guard<std::mutex> lock(shared_->mutex);
    pitch_ = p;
}

float MixerVoice::pitch() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return pitch_;
}

void MixerVoice::setLoop(bool loop) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    loop_ = loop;
}

bool MixerVoice::loop() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return loop_;
}

void MixerVoice::setBus(Bus bus) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    bus_ = bus;
}

void MixerVoice::play() {
    playDelayed(0);
}

// Calling this on a voice that is already playing cuts it off and starts it again from the
// beginning.
void MixerVoice::playDelayed(double seconds) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (!clip_) return;  // nothing to play, and nothing to report as playing
    // Capped at a day so the frame count cannot overflow.
    double s = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 86400.0);
    state_ = State::Scheduled;
    // Counted from the end of what has been rendered: 0.5 s at 48 kHz starts 24000 frames later.
    startFrame_ = shared_->framesRendered + std::llround(s * shared_->sampleRate);
    position_ = 0;
}

void MixerVoice::stop() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    state_ = State::Stopped;
    position_ = 0;
}

// A voice still waiting out its delay counts as playing.
bool MixerVoice::isPlaying() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return state_ != State::Stopped;
}

double MixerVoice::time() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Time within the clip, not time elapsed: at pitch 2 it runs twice as fast, and a loop takes
    // it back towards 0.
    return clip_ ? position_ / clip_->sampleRate() : 0.0;
}

int64_t MixerVoice::startFrame() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return startFrame_;
}

namespace {

// Adds one voice into the block (or only advances it when `out` is null). Linear
// interpolation between neighbouring clip frames both changes pitch and converts the clip's
// rate to the mixer's. Past the end of a non-looping clip the signal is silence.
inline float toFloat(float s) {
    return s;
}
inline float toFloat(int16_t s) {
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    return s * (1.0f / 32768.0f);
}

// Channel count and sample type are template parameters, so the inner loop is built for each
// layout. `pos` is a reference: it carries the fractional place in the clip over to the next
// block.
template <int Channels, class Sample>
void mixInto(float* out, int from, int frames, const Sample* data, int64_t count, double& pos,
             double step, bool loop, float volume) {
    const double end = static_cast<double>(count);
    for (int i = from; i < frames; ++i) {
        if (pos >= end) {
            // Leaves `pos` at or past the end, which is what render() checks to stop the voice.
            if (!loop) return;
            // Keeps the overshoot, so the loop stays in time: with 100 frames, 100.5 wraps to 0.5.
            // fmod also copes with a step longer than the clip.
            pos = std::fmod(pos, end);
        }
        // A muted voice skips the arithmetic but still advances, so it is at the right place when
        // the volume returns.
        if (out && volume > 0.0f) {
            int64_t a = static_cast<int64_t>(pos);
            float frac = static_cast<float>(pos - static_cast<double>(a));
            int64_t b = a + 1;
            bool haveB = true;
            // The last frame has no right-hand neighbour: a loop blends into its first frame,
            // other clips fade towards silence.
            if (b >= count) {
                b = 0;
                haveB = loop;
            }
            const Sample* sa = data + a * Channels;
            const Sample* sb = data + b * Channels;
            float l0 = toFloat(sa[0]), l1 = haveB ? toFloat(sb[0]) : 0.0f;
            // At position 2.25 the result is three quarters of frame 2 and one quarter of frame 3.
            float l = (l0 + (l1 - l0) * frac) * volume;
            float r = l;
            if (Channels == 2) {
                float r0 = toFloat(sa[1]), r1 = haveB ? toFloat(sb[1]) : 0.0f;
                r = (r0 + (r1 - r0) * frac) * volume;
            }
            // Added, not assigned, since earlier voices are already in the block. A mono clip goes
            // equally to both sides.
            out[2 * i] += l;
            out[2 * i + 1] += r;
        }
        pos += step;
    }
}

}  // namespace

Mixer::Mixer(int sampleRate) : shared_(std::make_shared<detail::MixerShared>()) {
    shared_->sampleRate = sampleRate > 0 ? sampleRate : 48000;
}

void Mixer::setBusGain(Bus bus, float gain) {
    float g = gain >= 0.0f ? std::min(gain, 1.0f) : 0.0f;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->busGain[static_cast<int>(bus)] = g;
}

float Mixer::busGain(Bus bus) const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->busGain[static_cast<int>(bus)];
}

// The mixer keeps its own reference, so a voice is released by dropping the caller's; the next
// non-empty render() then removes it, even in mid-sound.
std::shared_ptr<MixerVoice> Mixer::createVoice() {
    auto v = std::make_shared<MixerVoice>(shared_);
    std::lock_guard<std::mutex> lock(shared_->mutex);
    voices_.push_back(v);
    return v;
}

void Mixer::render(float* out, int frames) {
    if (frames <= 0) return;
    if (out) std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Nobody else can get hold of a voice that only we hold, so this count is final.
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [](const std::shared_ptr<MixerVoice>& v) { return v.use_count() == 1; }),
        voices_.end());
    const int64_t blockStart = shared_->framesRendered;
    for (auto& vp : voices_) {
        MixerVoice& v = *vp;
        if (v.state_ == MixerVoice::State::Stopped) continue;
        if (!v.clip_) {
            v.state_ = MixerVoice::State::Stopped;
            continue;
        }
        int from = 0;
        if (v.state_ == MixerVoice::State::Scheduled) {
            // For a block of 800 frames from 1000, a start at 1800 waits for a later block, while
            // one at 1200 begins 200 frames in.
            if (v.startFrame_ >= blockStart + frames) continue;
            from = static_cast<int>(std::max<int64_t>(0, v.startFrame_ - blockStart));
            v.state_ = MixerVoice::State::Playing;
        }
        const AudioClip& clip = *v.clip_;
        const int64_t count = clip.frames();
        const float gain = v.volume_ * shared_->busGain[static_cast<int>(v.bus_)];
        // Clip frames per output frame: a 24 kHz clip in a 48 kHz mixer moves by 0.5 at pitch 1,
        // and by 1 at pitch 2.
        double step = static_cast<double>(v.pitch_) * clip.sampleRate() / shared_->sampleRate;
        // An empty clip must not reach mixInto(), where looping would take fmod by zero. Without
        // looping it stops just below, as position 0 is already its end.
        if (count > 0) {
            auto mix = [&](const auto* data) {
                if (clip.channels() == 2)
                    mixInto<2>(out, from, frames, data, count, v.position_, step, v.loop_, gain);
                else
                    mixInto<1>(out, from, frames, data, count, v.position_, step, v.loop_, gain);
            };
            if (const int16_t* pcm = clip.pcm16Data())
                mix(pcm);
            else if (const float* f = clip.floatData())
                mix(f);
        }
        if (!v.loop_ && v.position_ >= static_cast<double>(count))
            v.state_ = MixerVoice::State::Stopped;
    }
    // The clock advances even when `out` is null, so schedules and positions stay right without
    // sound.
    shared_->framesRendered += frames;
    if (out) {
        float* end = out + static_cast<size_t>(frames) * kChannels;
        // Clamped after the whole sum, so loud voices can still cancel each other: 0.8 + 0.7 - 0.6
        // stays 0.9, where clamping as it went would give 0.4.
        for (float* p = out; p != end; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
    }
}

std::vector<float> Mixer::renderToBuffer(double seconds) {
    double exact = (seconds > 0 ? seconds * sampleRate() : 0.0) + carry_;
    // A hair of slack so 1/60 s at 48 kHz is 800 frames, not 799 and a carry of 0.99999.
    int64_t frames = static_cast<int64_t>(std::floor(exact + 1e-6));
    if (frames < 0) frames = 0;
    // The slack can leave a tiny negative carry, which the next call pays back, so the total
    // length does not drift.
    carry_ = exact - static_cast<double>(frames);
    std::vector<float> buffer(static_cast<size_t>(frames) * kChannels);
    // In blocks, so a long offline render needs no int-sized frame count.
    constexpr int64_t kBlock = 1 << 16;
    for (int64_t done = 0; done < frames; done += kBlock) {
        int n = static_cast<int>(std::min(kBlock, frames - done));
        // The lock is taken afresh for each block, so this function must not hold it around the
        // call: the mutex is not recursive.
        render(buffer.data() + done * kChannels, n);
    }
    return buffer;
}

int64_t Mixer::framesRendered() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->framesRendered;
}

// Voices dropped by their callers are still counted until a render clears them out.
int Mixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return static_cast<int>(voices_.size());
}

// Includes voices that are scheduled but not yet sounding.
int Mixer::playingCount() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    int n = 0;
    for (auto& v : voices_)
        if (v->state_ != MixerVoice::State::Stopped) ++n;
    return n;
}

}  // namespace pipoca::platform
