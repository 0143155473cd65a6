// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/capture.h"

#include <algorithm>
#include <cmath>

#include "platform/family_voice.h"
#include "platform/file_read.h"
#include "platform/wav.h"

namespace pipoca::platform {

// Feeds sound files in as a microphone would, and holds the helpers that turn decoded sound into a
// take. open() reads and decodes a whole file, takeSamples() averages its channels and
// resampleMono() brings it to kTakeRate; read() then hands it out piece by piece from pos_.
// captureAll() drains an opened capture through the same read() interface.
bool WavFileCapture::open(std::string& error) {
    if (paths_.empty()) {
        error = "no sound file to listen to";
        return false;
    }
    const std::string& path = paths_[next_];
    // Moved on before the file is read, so a bad file is not tried again unless it is the last.
    // Three paths are taken as 0, 1, 2, 2.
    next_ = std::min(next_ + 1, paths_.size() - 1);
    std::vector<uint8_t> bytes;
    FileRead r = readFile(path, 64u << 20, bytes);
    if (!r.ok()) {
        error = "cannot read " + path + ": " + r.error;
        return false;
    }
    PcmData pcm;
    std::string why;
    if (!decodeWav(bytes.data(), bytes.size(), pcm, why)) {
        error = path + " is not a sound the game can read: " + why;
        return false;
    }
    samples_ = takeSamples(pcm);
    pos_ = 0;
    return true;
}

std::vector<float> resampleMono(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0 || in.empty()) return {};
    if (fromRate == toRate) return in;
    // Input samples per output sample: 48000 to 16000 gives 3, so 48000 samples become 16000.
    const double ratio = static_cast<double>(fromRate) / toRate;
    // The cut-off a little under the lower rate's Nyquist frequency, as a fraction of the input
    // rate, with a Blackman-windowed sinc of 16 zero crossings either side.
    const double cutoff = 0.45 * std::min(1.0, 1.0 / ratio);
    // Half the kernel's width in input samples. At ratio 3 the cut-off is 0.15 and this is about
    // 53.3; going up, the cut-off stays 0.45 and this is about 17.8.
    const double half = 16.0 / (2.0 * cutoff);
    const size_t n = static_cast<size_t>(std::floor(static_cast<double>(in.size()) / ratio));
    std::vector<float> out(n, 0.0f);
    const auto last = static_cast<std::ptrdiff_t>(in.size()) - 1;
    for (size_t i = 0; i < n; ++i) {
        double at = static_cast<double>(i) * ratio;
        auto lo = static_cast<std::ptrdiff_t>(std::ceil(at - half));
        auto hi = static_cast<std::ptrdiff_t>(std::floor(at + half));
        double sum = 0, weight = 0;
        // Clipped to the input, so near the ends fewer samples are summed.
        for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(lo, 0); j <= std::min(hi, last); ++j) {
            double x = static_cast<double>(j) - at;
            double arg = 2.0 * M_PI * cutoff * x;
            // sin(arg) / arg is 0 / 0 at the centre, where its limit is 1.
            double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            double w =
                0.42 + 0.5 * std::cos(M_PI * x / half) + 0.08 * std::cos(2 * M_PI * x / half);
            sum += in[static_cast<size_t>(j)] * sinc * w;
            weight += sinc * w;
        }
        // Normalised by the kernel's own sum: unity gain at DC even at the ends of the file.
        out[i] = weight > 1e-9 ? static_cast<float>(sum / weight) : 0.0f;
    }
    return out;
}

std::vector<float> takeSamples(const PcmData& pcm) {
    if (pcm.channels <= 0) return {};
    // Whole division drops a partial frame at the end.
    size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        float s = 0;
        for (int c = 0; c < pcm.channels; ++c) s += pcm.samples[i * pcm.channels + c];
        // The mean, not the sum, keeps the mix within the range of its channels: 0.5 and 0.1 give
        // 0.3.
        mono[i] = s / static_cast<float>(pcm.channels);
    }
    return resampleMono(mono, pcm.sampleRate, kTakeRate);
}

size_t WavFileCapture::read(float* out, size_t frames) {
    // pos_ never passes the size, so the subtraction can't wrap; at the end it gives 0.
    size_t n = std::min(frames, samples_.size() - pos_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out);
    pos_ += n;
    return n;
}

std::vector<float> captureAll(AudioCapture& capture, double maxSeconds) {
    std::vector<float> out;
    size_t limit = static_cast<size_t>(maxSeconds * kTakeRate);
    float buf[1024];
    while (out.size() < limit) {
        size_t n = capture.read(buf, std::min<size_t>(1024, limit - out.size()));
        // An empty read counts as the end, even from a source that might have more later.
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

}  // namespace pipoca::platform
