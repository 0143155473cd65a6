// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio_clip.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/wav.h"

#ifdef PIPOCA_HAVE_OPUSFILE
#include <opusfile.h>
#endif

#ifdef PIPOCA_HAVE_STB_VORBIS
#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace {
// The decoder takes allocation sizes straight from the file, so a forged header could ask for
// gigabytes (or a negative size); and some of its error paths forget to free. So each decode
// gets a budget of live memory, and whatever it leaves behind is freed when it is done.
constexpr size_t kVorbisMemoryBudget = size_t{64} << 20;

struct VorbisHeap {
    std::unordered_map<void*, size_t> live;
    size_t bytes = 0;
    ~VorbisHeap() {
        for (auto& [p, size] : live) std::free(p);
    }
};
thread_local VorbisHeap* gVorbisHeap = nullptr;
}  // namespace

static void* pipocaVorbisMalloc(size_t size) {
    VorbisHeap* heap = gVorbisHeap;
    if (!heap || size > kVorbisMemoryBudget - heap->bytes) return nullptr;
    // Zeroed: on a failed open the decoder frees pointers it never got round to setting.
    void* p = std::calloc(1, size ? size : 1);
    if (!p) return nullptr;
    heap->live[p] = size;
    heap->bytes += size;
    return p;
}

static void pipocaVorbisFree(void* p) {
    VorbisHeap* heap = gVorbisHeap;
    if (!p || !heap) return;
    auto it = heap->live.find(p);
    if (it == heap->live.end()) return;
    heap->bytes -= it->second;
    heap->live.erase(it);
    std::free(p);
}
#endif

namespace pipoca::platform {
namespace {

// Longer than any sound the game has; stops a hostile file from eating all memory.
constexpr int64_t kMaxFrames = 48000LL * 60 * 30;
// Thirty minutes of 16-bit stereo WAV at 48 kHz is 330 MiB, but no clip we ship is over a few
// MiB: a file larger than this is a mistake (or /dev/zero), not content.
constexpr size_t kMaxClipFileBytes = 64u << 20;

std::string stemOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// The codec is named by the first packet, which starts the first page.
bool isOggOpus(const uint8_t* data, size_t size) {
    if (size < 27) return false;
    size_t start = 27 + static_cast<size_t>(data[26]);
    return size >= start + 8 && std::memcmp(data + start, "OpusHead", 8) == 0;
}

#if defined(PIPOCA_HAVE_STB_VORBIS) || defined(PIPOCA_HAVE_OPUSFILE)
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The decoder trusts the lengths in the comment header (and crashes on some forged ones), so
// they are checked against the packet first.
[[maybe_unused]] bool checkCommentPacket(const std::vector<uint8_t>& p, std::string& error) {
    error = "bad Vorbis comment header";
    if (p.size() < 7 || p[0] != 3 || std::memcmp(p.data() + 1, "vorbis", 6) != 0) return false;
    size_t off = 7;
    auto take = [&](uint32_t& v) {
        if (p.size() - off < 4) return false;
        v = le32(p.data() + off);
        off += 4;
        return true;
    };
    uint32_t vendor = 0, count = 0;
    if (!take(vendor) || vendor > p.size() - off) return false;
    off += vendor;
    if (!take(count) || count > (p.size() - off) / 4) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t len = 0;
        if (!take(len) || len > p.size() - off) return false;
        off += len;
    }
    error.clear();
    return true;
}

// Walks the Ogg pages so that a cut-off stream is refused (both decoders would happily play
// whatever prefix they were given), and checks a Vorbis comment header on the way.
bool checkOggStream(const uint8_t* data, size_t size, bool vorbis, std::string& error) {
    size_t pos = 0;
    bool sawLast = false;
    std::vector<uint8_t> packet;
    int packets = 0;
    while (pos < size) {
        if (sawLast) {
            error = "data after the last Ogg page";
            return false;
        }
        if (size - pos < 27 || std::memcmp(data + pos, "OggS", 4) != 0) {
            error = size - pos < 27 ? "truncated Ogg page header" : "broken Ogg page structure";
            return false;
        }
        if (data[pos + 4] != 0) {
            error = "unsupported Ogg version";
            return false;
        }
        int segments = data[pos + 26];
        if (size - pos - 27 < static_cast<size_t>(segments)) {
            error = "truncated Ogg page header";
            return false;
        }
        const uint8_t* lacing = data + pos + 27;
        size_t body = 0;
        for (int i = 0; i < segments; ++i) body += lacing[i];
        size_t pageSize = 27 + segments + body;
        if (size - pos < pageSize) {
            error = "truncated Ogg page (file cut short)";
            return false;
        }
        const uint8_t* segment = lacing + segments;
        for (int i = 0; i < segments && packets < 2; ++i) {
            packet.insert(packet.end(), segment, segment + lacing[i]);
            segment += lacing[i];
            if (lacing[i] == 255) continue;  // the packet goes on
            if (vorbis && packets == 1 && !checkCommentPacket(packet, error)) return false;
            ++packets;
            packet.clear();
        }
        sawLast = (data[pos + 5] & 0x04) != 0;
        pos += pageSize;
    }
    if (!sawLast) {
        error = "Ogg stream has no final page (file cut short)";
        return false;
    }
    return true;
}

#endif

#ifdef PIPOCA_HAVE_OPUSFILE
// Opus always decodes at 48 kHz, whatever rate the clip was made from.
constexpr int kOpusRate = 48000;
// The voices come from 16 and 22 kHz synthesisers: at 24 kHz nothing they hold is lost.
constexpr int kVoiceRate = kOpusRate / 2;

bool decodeOpus(const uint8_t* data, size_t size, int& rate, int& channels,
                std::vector<int16_t>& samples, std::string& error) {
    if (!checkOggStream(data, size, false, error)) return false;
    int err = 0;
    OggOpusFile* of = op_open_memory(data, size, &err);
    if (!of) {
        error = "not a valid Ogg Opus stream (decoder error " + std::to_string(err) + ")";
        return false;
    }
    channels = op_channel_count(of, -1);
    rate = kOpusRate;
    if (channels != 1 && channels != 2) {
        op_free(of);
        error = std::to_string(channels) + " channels (only mono and stereo are supported)";
        return false;
    }
    samples.clear();
    ogg_int64_t declared = op_pcm_total(of, -1);
    if (declared > 0 && declared <= kMaxFrames)
        samples.reserve(static_cast<size_t>(declared) * channels);
    constexpr int kChunkFrames = 5760;  // 120 ms, Opus's longest packet
    opus_int16 chunk[kChunkFrames * 2];
    while (true) {
        int link = 0;
        int got = op_read(of, chunk, kChunkFrames * channels, &link);
        if (got == 0) break;
        if (got < 0) {
            op_free(of);
            error = "Ogg Opus stream damaged (decoder error " + std::to_string(got) + ")";
            return false;
        }
        // A chained stream whose later part changes its channels cannot be one clip.
        if (op_channel_count(of, link) != channels) {
            op_free(of);
            error = "Ogg Opus links with different channel counts";
            return false;
        }
        samples.insert(samples.end(), chunk, chunk + static_cast<size_t>(got) * channels);
        if (static_cast<int64_t>(samples.size()) / channels > kMaxFrames) {
            op_free(of);
            error = "longer than 30 minutes";
            return false;
        }
    }
    op_free(of);
    if (samples.empty()) {
        error = "Ogg Opus stream holds no sound";
        return false;
    }
    samples = halveRate(samples, channels);
    rate = kVoiceRate;
    return true;
}
#endif

#ifdef PIPOCA_HAVE_STB_VORBIS
bool decodeOggWithHeap(const uint8_t* data, size_t size, int& rate, int& channels,
                       std::vector<int16_t>& samples, std::string& error) {
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_memory(data, static_cast<int>(size), &err, nullptr);
    if (!v) {
        error = "not a valid Ogg Vorbis stream (decoder error " + std::to_string(err) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    if (info.channels != 1 && info.channels != 2) {
        stb_vorbis_close(v);
        error = std::to_string(info.channels) + " channels (only mono and stereo are supported)";
        return false;
    }
    if (info.sample_rate < 1000 || info.sample_rate > 384000) {
        stb_vorbis_close(v);
        error = "sample rate " + std::to_string(info.sample_rate) + " Hz out of range";
        return false;
    }
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    samples.clear();
    // The length the stream declares, when believable: one allocation of the right size
    // rather than a doubling vector that briefly holds the music one and a half times.
    unsigned declared = stb_vorbis_stream_length_in_samples(v);
    if (declared > 0 && declared <= static_cast<unsigned>(kMaxFrames))
        samples.reserve(static_cast<size_t>(declared) * info.channels);
    constexpr int kChunkFrames = 4096;
    short chunk[kChunkFrames * 2];
    while (true) {
        int got = stb_vorbis_get_samples_short_interleaved(v, info.channels, chunk,
                                                           kChunkFrames * info.channels);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk, chunk + static_cast<size_t>(got) * info.channels);
        if (static_cast<int64_t>(samples.size()) / info.channels > kMaxFrames) {
            stb_vorbis_close(v);
            error = "longer than 30 minutes";
            return false;
        }
    }
    int tailError = stb_vorbis_get_error(v);
    stb_vorbis_close(v);
    if (tailError != VORBIS__no_error && tailError != VORBIS_need_more_data) {
        error = "Ogg Vorbis stream damaged (decoder error " + std::to_string(tailError) + ")";
        return false;
    }
    samples.shrink_to_fit();
    return true;
}

bool decodeOgg(const uint8_t* data, size_t size, int& rate, int& channels,
               std::vector<int16_t>& samples, std::string& error) {
    if (!checkOggStream(data, size, true, error)) return false;
    if (size > 0x7fffffff) {
        error = "file too large";
        return false;
    }
    VorbisHeap heap;
    gVorbisHeap = &heap;
    bool ok = decodeOggWithHeap(data, size, rate, channels, samples, error);
    gVorbisHeap = nullptr;
    return ok;
}
#endif

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int64_t frames)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames) {}

namespace {
// A half-band low-pass (windowed sinc, Blackman): flat to about 10 kHz at 48 kHz, more than
// 70 dB down from 14 kHz. Every other tap but the centre one is zero.
constexpr int kHalfTaps = 23;  // on each side of the centre
std::array<float, kHalfTaps + 1> halfBandTaps() {
    std::array<float, kHalfTaps + 1> h{};
    const double pi = 3.14159265358979323846;
    const int n = 2 * kHalfTaps;
    double sum = 0;
    for (int k = 0; k <= kHalfTaps; ++k) {
        double sinc = k == 0 ? 0.5 : std::sin(pi * k / 2) / (pi * k);
        double x = static_cast<double>(k + kHalfTaps) / n;
        double w = 0.42 - 0.5 * std::cos(2 * pi * x) + 0.08 * std::cos(4 * pi * x);
        h[k] = static_cast<float>(sinc * w);
        sum += (k == 0 ? 1 : 2) * h[k];
    }
    for (float& v : h) v = static_cast<float>(v / sum);
    return h;
}
}  // namespace

std::vector<int16_t> halveRate(const std::vector<int16_t>& in, int channels) {
    static const std::array<float, kHalfTaps + 1> h = halfBandTaps();
    const int64_t frames = static_cast<int64_t>(in.size()) / channels;
    const int64_t outFrames = (frames + 1) / 2;
    std::vector<int16_t> out(static_cast<size_t>(outFrames * channels));
    auto at = [&](int64_t f, int c) {
        return f < 0 || f >= frames ? 0.0f : static_cast<float>(in[f * channels + c]);
    };
    for (int c = 0; c < channels; ++c)
        for (int64_t o = 0; o < outFrames; ++o) {
            int64_t centre = 2 * o;
            float acc = h[0] * at(centre, c);
            for (int k = 1; k <= kHalfTaps; k += 2)
                acc += h[k] * (at(centre - k, c) + at(centre + k, c));
            long v = std::lround(acc);
            out[o * channels + c] = static_cast<int16_t>(std::clamp(v, -32768L, 32767L));
        }
    return out;
}

namespace {
bool shapeOk(const std::string& name, int sampleRate, int channels, size_t count) {
    if ((channels == 1 || channels == 2) && sampleRate > 0 && count % channels == 0) return true;
    Log::error("Audio clip " + name + ": bad shape (" + std::to_string(channels) + " channels, " +
               std::to_string(sampleRate) + " Hz, " + std::to_string(count) + " samples)");
    return false;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
    if (!shapeOk(name, sampleRate, channels, samples.size())) return nullptr;
    int64_t frames = static_cast<int64_t>(samples.size()) / channels;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels, frames));
    clip->floats_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromPcm16(std::string name, int sampleRate, int channels,
                                                std::vector<int16_t> samples) {
    if (!shapeOk(name, sampleRate, channels, samples.size())) return nullptr;
    int64_t frames = static_cast<int64_t>(samples.size()) / channels;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), sampleRate, channels, frames));
    clip->pcm16_ = std::move(samples);
    return clip;
}

void AudioClip::prepare() const {
    if (encoded_.empty()) return;
#ifdef PIPOCA_HAVE_OPUSFILE
    int rate = 0, channels = 0;
    std::vector<int16_t> pcm;
    std::string error;
    if (decodeOpus(encoded_.data(), encoded_.size(), rate, channels, pcm, error)) {
        // The same bytes as at load: the same length, but never trust it blindly.
        pcm.resize(static_cast<size_t>(frames_) * channels_);
        pcm16_ = std::move(pcm);
    } else {
        Log::error("Couldn't decode audio clip " + name_ + " again: " + error);
    }
#endif
    std::vector<uint8_t>().swap(encoded_);
}

std::vector<float> AudioClip::samples() const {
    prepare();
    if (pcm16_.empty()) return floats_;
    std::vector<float> out(pcm16_.size());
    for (size_t i = 0; i < pcm16_.size(); ++i) out[i] = pcm16_[i] * (1.0f / 32768.0f);
    return out;
}

std::shared_ptr<AudioClip> AudioClip::decode(const uint8_t* data, size_t size,
                                             const std::string& name, const std::string& label) {
    std::string error;
    auto clip = tryDecode(data, size, name, error);
    if (!clip) Log::error("Couldn't load audio clip " + label + ": " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::tryDecode(const uint8_t* data, size_t size,
                                                const std::string& name, std::string& error) {
    PcmData pcm;
    std::vector<int16_t> pcm16;
    bool compressed = false, opus = false;
    bool ok = false;
    if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
        ok = decodeWav(data, size, pcm, error);
    } else if (size >= 4 && std::memcmp(data, "OggS", 4) == 0 && isOggOpus(data, size)) {
#ifdef PIPOCA_HAVE_OPUSFILE
        compressed = opus = true;
        ok = decodeOpus(data, size, pcm.sampleRate, pcm.channels, pcm16, error);
#else
        error = "Ogg Opus support is not built in";
#endif
    } else if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
#ifdef PIPOCA_HAVE_STB_VORBIS
        compressed = true;
        ok = decodeOgg(data, size, pcm.sampleRate, pcm.channels, pcm16, error);
#else
        error = "Ogg Vorbis support is not built in";
#endif
    } else {
        error = size == 0 ? "empty file" : "not a WAV, Ogg Vorbis or Ogg Opus file";
    }
    size_t count = compressed ? pcm16.size() : pcm.samples.size();
    if (ok && static_cast<int64_t>(count) / pcm.channels > kMaxFrames) {
        ok = false;
        error = "longer than 30 minutes";
    }
    if (!ok) return nullptr;
    if (opus) {
        auto clip = fromPcm16(name, pcm.sampleRate, pcm.channels, std::move(pcm16));
        if (clip) {
            std::vector<int16_t>().swap(clip->pcm16_);
            clip->encoded_.assign(data, data + size);
        }
        return clip;
    }
    if (compressed) return fromPcm16(name, pcm.sampleRate, pcm.channels, std::move(pcm16));
    return fromSamples(name, pcm.sampleRate, pcm.channels, std::move(pcm.samples));
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    std::vector<uint8_t> bytes;
    FileRead r = readFile(path, kMaxClipFileBytes, bytes);
    if (!r.ok()) {
        Log::error("Couldn't load audio clip " + path + ": " + r.error);
        return nullptr;
    }
    return decode(bytes.data(), bytes.size(), stemOf(path), path);
}

}  // namespace pipoca::platform

#ifdef PIPOCA_HAVE_STB_VORBIS
// The decoder itself, compiled here once. It is third-party C and not warning-clean.
#undef STB_VORBIS_HEADER_ONLY
#pragma GCC diagnostic push
#ifdef __clang__
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#pragma clang diagnostic ignored "-Wcomma"
#endif
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Everything the decoder includes comes first, so that only its own calls see the macro.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#define malloc(size) pipocaVorbisMalloc(size)
#define free(p) pipocaVorbisFree(p)
#include <stb_vorbis.h>
#undef malloc
#undef free
#pragma GCC diagnostic pop
#endif
