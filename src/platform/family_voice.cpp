// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/family_voice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>

#include "platform/audio_clip.h"
#include "platform/capture.h"
#include "platform/file_read.h"
#include "platform/opus_writer.h"
#include "platform/prefs.h"
#include "platform/wav.h"

namespace pipoca::platform {
namespace {

// Turns raw mono samples into takes of even loudness and keeps them on disk, one audio file per
// clip plus a text index of "lang/voice" lines. A recording passes through processTake, and save
// encodes and stores the samples it is given. The index decides what list() reports, and remove,
// upgrade, exportAll and importAll start from that list. Nothing but the folder name is held in
// memory, so each call looks at the disk again. When a clip has both an Ogg Opus file and a WAV,
// the Opus one wins, which is why old WAVs can be deleted last.
constexpr size_t kMaxTakeBytes = 4u << 20;      // 4 s at 16 kHz is 128 KiB as WAV; room for longer
constexpr size_t kMaxBundleBytes = 256u << 20;  // every clip of every language, and more
// Version 2 holds Ogg Opus takes; version 1 (older builds) WAV ones, which are still read.
const char* const kBundleMagic = "PIPOCA-FAMILY-VOICE 2\n";
const char* const kOldBundleMagic = "PIPOCA-FAMILY-VOICE 1\n";

// One second-order filter section, its coefficients already divided by a0. z1 and z2 carry history
// from sample to sample, so an instance must see one signal, in order, from its start.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// BS.1770's K filter re-derived for any rate, as the voices tool does.
void kWeighting(int rate, Biquad& shelf, Biquad& high) {
    double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent corrects the frequency warping of the bilinear transform, so the corner stays at
    // f0 whatever the rate; at 16000 Hz k is about 0.343.
    double k = std::tan(M_PI * f0 / rate);
    double vh = std::pow(10.0, gain / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    // Low frequencies pass unchanged and high ones rise by vh, about 1.585 or 4 dB. Assigning five
    // values also puts z1 and z2 back to 0.
    shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(M_PI * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset in the recording adds nothing
    // lasting to the measured power.
    high = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Cuts at the first slash, so "pt/../x" gives "pt" and "../x", and the second part is refused.
// Names from the index and from imported files pass through here before they become paths. The
// outputs may be filled even when the answer is false.
bool splitKey(const std::string& key, std::string& lang, std::string& voice) {
    auto slash = key.find('/');
    if (slash == std::string::npos) return false;
    lang = key.substr(0, slash);
    voice = key.substr(slash + 1);
    return isTakeName(lang) && isTakeName(voice);
}

// A serial number from the clip's name: the same take always makes the same bytes.
uint32_t serialOf(const std::string& key) {
    // FNV-1a over the bytes of the key. The unsigned types make the overflow wrap in a defined way
    // and keep the result the same whether char is signed or not.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return h;
}

// The samples must already be at kTakeRate, as nothing is resampled here. An empty result from the
// encoder means failure, and out is then left as it was.
bool encodeTake(const std::vector<float>& mono, const std::string& key, std::string& out,
                std::string& error) {
    std::vector<uint8_t> ogg =
        encodeOggOpus(mono.data(), mono.size(), kTakeRate, serialOf(key), error);
    if (ogg.empty()) return false;
    out.assign(ogg.begin(), ogg.end());
    return true;
}

// An older version's WAV take, as the Ogg Opus file it becomes.
bool wavToOpus(const std::string& wav, const std::string& key, std::string& out,
               std::string& error) {
    PcmData pcm;
    std::string why;
    if (!decodeWav(reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), pcm, why)) {
        error = "not a whole WAV file (" + why + ")";
        return false;
    }
    return encodeTake(takeSamples(pcm), key, out, error);
}

bool isFile(const std::string& path) {
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0 && S_ISREG(sb.st_mode);
}

// A file that is already gone counts as deleted, so callers can ask for a clip's WAV to go without
// checking that it had one, and can repeat the call.
bool unlinkIfThere(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = "cannot delete " + path + ": " + std::strerror(errno);
    return false;
}

}  // namespace

// Filters the whole signal once, then averages the power of overlapping blocks that pass two
// gates: a fixed one, then one set relative to the mean of the blocks left by the first.
double integratedLoudness(const std::vector<float>& mono, int rate) {
    const double inf = -std::numeric_limits<double>::infinity();
    if (rate <= 0) return inf;
    Biquad shelf{}, high{};
    kWeighting(rate, shelf, high);
    // At 16000 Hz a block is 6400 samples and a step 1600, so neighbouring blocks overlap by three
    // quarters.
    size_t block = static_cast<size_t>(std::lround(0.4 * rate));
    size_t step = std::max<size_t>(1, block / 4);
    // Input shorter than one block is padded with zeros so that it still gets a reading, though a
    // lower one: a steady 0.2 s sound fills half the block and reads about 3 dB down.
    std::vector<double> power(std::max(mono.size(), block), 0.0);
    for (size_t i = 0; i < power.size(); ++i) {
        double y = high.run(shelf.run(i < mono.size() ? mono[i] : 0.0));
        power[i] = y * y;
    }
    // Running totals: the power of any block is one subtraction, however long the block is.
    std::vector<double> csum(power.size() + 1, 0.0);
    for (size_t i = 0; i < power.size(); ++i) csum[i + 1] = csum[i] + power[i];
    std::vector<double> z;
    for (size_t s = 0; s + block <= power.size(); s += step) {
        double m = (csum[s + block] - csum[s]) / static_cast<double>(block);
        if (m > 0 && -0.691 + 10.0 * std::log10(m) > -70.0) z.push_back(m);
    }
    if (z.empty()) return inf;
    double mean = 0;
    for (double v : z) mean += v;
    mean /= static_cast<double>(z.size());
    // The mean is taken over power, not decibels. With blocks of 0.01 and 0.0001 the mean is
    // 0.00505, about -23.7, so the gate sits at -33.7; the second block, at -40.7, drops out and
    // the result is -20.7.
    double relative = -0.691 + 10.0 * std::log10(mean) - 10.0;
    double sum = 0;
    size_t n = 0;
    for (double v : z)
        if (-0.691 + 10.0 * std::log10(v) > relative) {
            sum += v;
            ++n;
        }
    return n == 0 ? inf : -0.691 + 10.0 * std::log10(sum / static_cast<double>(n));
}

std::vector<float> trimSilence(const std::vector<float>& mono, int rate) {
    // Sound is anything over -40 dBFS in a 10 ms window: breath and room hum stay under it.
    const float threshold = 0.01f;
    // 160 samples at 16000 Hz. The minimum of 1 matters for rates under 100, where a step of 0
    // would never end the loop below.
    size_t win = std::max<size_t>(1, static_cast<size_t>(rate / 100));
    // Starting past the end and at zero makes "no loud window found" show up as first >= last,
    // which covers empty input too.
    size_t first = mono.size(), last = 0;
    for (size_t s = 0; s < mono.size(); s += win) {
        size_t e = std::min(mono.size(), s + win);
        double sq = 0;
        for (size_t i = s; i < e; ++i) sq += static_cast<double>(mono[i]) * mono[i];
        if (std::sqrt(sq / static_cast<double>(e - s)) > threshold) {
            first = std::min(first, s);
            last = e;
        }
    }
    if (first >= last) return {};
    // A little air either side, so the first consonant and the last fade are not cut.
    size_t margin = static_cast<size_t>(rate / 20);
    // The margin is 50 ms, 800 samples at 16000 Hz. The comparison comes before the subtraction
    // because size_t would wrap: a first of 480 becomes 0.
    first = first > margin ? first - margin : 0;
    last = std::min(mono.size(), last + margin);
    return std::vector<float>(mono.begin() + static_cast<std::ptrdiff_t>(first),
                              mono.begin() + static_cast<std::ptrdiff_t>(last));
}

// The checks run in a fixed order: clipping on the raw samples, before trimming or gain can hide
// it, then silence, then length. A refused take comes back with no samples.
ProcessedTake processTake(const std::vector<float>& mono, int rate) {
    ProcessedTake out;
    // Three samples in a row at full scale is a microphone driven past its limit.
    int run = 0;
    for (float v : mono) {
        // The sign is ignored, so 1.0, -1.0, 1.0 counts as a run of three. The limit is just under
        // 1 because the largest positive 16-bit sample, 32767/32768, falls short of it.
        run = std::fabs(v) >= 0.999f ? run + 1 : 0;
        if (run >= 3) {
            out.refusal = TakeRefusal::Clipped;
            return out;
        }
    }
    std::vector<float> t = trimSilence(mono, rate);
    double level = integratedLoudness(t, rate);
    // An empty trim is reported as Silent here and so never reaches the length test.
    if (t.empty() || !std::isfinite(level) || level < -55.0) {
        out.refusal = TakeRefusal::Silent;
        return out;
    }
    if (t.size() < static_cast<size_t>(rate / 5)) {  // under 0.2 s: a click, not a word
        out.refusal = TakeRefusal::TooShort;
        return out;
    }
    // A take at -26 needs 10 dB, a gain of 3.16. If its peak is 0.5 that would reach 1.58, over
    // the ceiling of 0.841, so the gain becomes 1.68 and the take ends near -21.5. The peak cannot
    // be zero, since some window had to pass the trim threshold.
    double gain = std::pow(10.0, (kVoiceTargetLufs - level) / 20.0);
    float peak = 0;
    for (float v : t) peak = std::max(peak, std::fabs(v));
    double ceiling = std::pow(10.0, kVoicePeakDbfs / 20.0);
    if (peak * gain > ceiling) gain = ceiling / peak;  // quieter rather than distorted
    for (float& v : t) v = static_cast<float>(v * gain);
    out.samples = std::move(t);
    return out;
}

// Refuses dots, slashes, capitals and bytes outside ASCII, as well as empty names and names over
// 64 bytes. Direct range tests keep the answer independent of the locale.
bool isTakeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Joins the parts without checking them; has, save and remove test the names with isTakeName
// before they get here.
std::string FamilyVoice::opusPath(const std::string& lang, const std::string& voice) const {
    return dir_ + "/" + lang + "/" + voice + ".ogg";
}

std::string FamilyVoice::wavPath(const std::string& lang, const std::string& voice) const {
    return dir_ + "/" + lang + "/" + voice + ".wav";
}

std::string FamilyVoice::takePath(const std::string& lang, const std::string& voice) const {
    std::string opus = opusPath(lang, voice);
    if (isFile(opus)) return opus;
    std::string wav = wavPath(lang, voice);
    return isFile(wav) ? wav : opus;
}

bool FamilyVoice::has(const std::string& lang, const std::string& voice) const {
    return isTakeName(lang) && isTakeName(voice) &&
           (isFile(opusPath(lang, voice)) || isFile(wavPath(lang, voice)));
}

// An index that is not there reads as an empty list, which is how a new folder starts. Lines that
// are not valid keys are dropped; duplicates stay until list() or writeIndex puts the keys in a
// set.
std::vector<std::string> FamilyVoice::readIndex() const {
    std::string text;
    std::vector<std::string> keys;
    if (!readFile(dir_ + "/index", 1u << 20, text).ok()) return keys;
    std::istringstream in(text);
    std::string line, lang, voice;
    while (std::getline(in, line))
        if (splitKey(line, lang, voice)) keys.push_back(line);
    return keys;
}

std::vector<std::string> FamilyVoice::list() const {
    std::set<std::string> keys;
    std::string lang, voice;
    for (const auto& k : readIndex())
        if (splitKey(k, lang, voice) && has(lang, voice)) keys.insert(k);
    return {keys.begin(), keys.end()};
}

// Rewrites the whole index. The set removes duplicates, so save and importAll can append a key
// that is already listed.
bool FamilyVoice::writeIndex(const std::vector<std::string>& keys, std::string& error) {
    std::set<std::string> sorted(keys.begin(), keys.end());
    std::string text;
    for (const auto& k : sorted) text += k + "\n";
    return writeFileAtomic(dir_ + "/index", text, error);
}

bool FamilyVoice::save(const std::string& lang, const std::string& voice,
                       const std::vector<float>& mono, std::string& error) {
    if (!isTakeName(lang) || !isTakeName(voice)) {
        error = "not a clip name: " + lang + "/" + voice;
        return false;
    }
    std::string ogg;
    if (!encodeTake(mono, lang + "/" + voice, ogg, error)) return false;
    if (!writeFileAtomic(opusPath(lang, voice), ogg, error)) return false;
    // Reading the list again also drops entries whose files have gone, so each save tidies the
    // index.
    std::vector<std::string> keys = list();
    keys.push_back(lang + "/" + voice);
    if (!writeIndex(keys, error)) return false;
    // Only now, with the new take whole and listed: a kill before this leaves both, and the
    // Ogg Opus file is the one that plays.
    bool ok = unlinkIfThere(wavPath(lang, voice), error);
    // Announced even if the old WAV could not be deleted, because the new take is stored and
    // listed by now.
    dataFolderChanged();
    return ok;
}

bool FamilyVoice::remove(const std::string& lang, const std::string& voice, std::string& error) {
    // No take can be stored under such a name, so there is nothing to delete and the call
    // succeeds.
    if (!isTakeName(lang) || !isTakeName(voice)) return true;
    std::vector<std::string> keys = list();
    keys.erase(std::remove(keys.begin(), keys.end(), lang + "/" + voice), keys.end());
    // The index first: a kill between the two leaves a file nobody lists, never a listed gap.
    if (!writeIndex(keys, error)) return false;
    if (!unlinkIfThere(opusPath(lang, voice), error) || !unlinkIfThere(wavPath(lang, voice), error))
        return false;
    dataFolderChanged();
    return true;
}

// A WAV that cannot be read or converted is skipped and the loop goes on, so error holds the
// latest problem; a failed write ends the call at once. Clearing away a WAV whose Opus file
// already exists is not counted as turned.
int FamilyVoice::upgrade(std::string& error) {
    int turned = 0;
    bool ok = true;
    std::string lang, voice;
    for (const auto& k : list()) {
        splitKey(k, lang, voice);
        std::string wav = wavPath(lang, voice);
        if (!isFile(wav)) continue;
        // Both there: a kill came after the Ogg Opus file was whole, before the WAV went.
        if (!isFile(opusPath(lang, voice))) {
            std::string bytes, ogg, why;
            FileRead r = readFile(wav, kMaxTakeBytes, bytes);
            if (!r.ok() || !wavToOpus(bytes, k, ogg, why)) {
                error = wav + ": " + (r.ok() ? why : r.error);
                ok = false;
                continue;  // it stays, and plays as far as it can
            }
            if (!writeFileAtomic(opusPath(lang, voice), ogg, error)) return -1;
            ++turned;
        }
        if (!unlinkIfThere(wav, error)) ok = false;
    }
    if (turned) dataFolderChanged();
    return ok ? turned : -1;
}

bool FamilyVoice::opusBytes(const std::string& lang, const std::string& voice, std::string& bytes,
                            std::string& error) const {
    std::string path = takePath(lang, voice);
    FileRead r = readFile(path, kMaxTakeBytes, bytes);
    if (!r.ok()) {
        error = "cannot read " + path + ": " + r.error;
        return false;
    }
    if (path != wavPath(lang, voice)) return true;
    std::string ogg, why;
    if (!wavToOpus(bytes, lang + "/" + voice, ogg, why)) {
        error = path + ": " + why;
        return false;
    }
    bytes = std::move(ogg);
    return true;
}

// The bundle is built in memory and written in one go, so a take that cannot be read or converted
// stops the export before the target file is touched.
bool FamilyVoice::exportAll(const std::string& file, std::string& error, size_t* count) const {
    std::vector<std::string> keys = list();
    if (count) *count = keys.size();
    if (keys.empty()) {
        error = "there is no recording to save";
        return false;
    }
    std::string out = kBundleMagic;
    std::string lang, voice;
    for (const auto& k : keys) {
        splitKey(k, lang, voice);
        std::string bytes;
        if (!opusBytes(lang, voice, bytes, error)) return false;
        // A record is a header line such as "pt/agua 5120", then exactly 5120 raw bytes with
        // nothing after them. The length is what lets audio contain newlines.
        out += k + " " + std::to_string(bytes.size()) + "\n" + bytes;
    }
    return writeFileAtomic(file, out, error);
}

ImportFault FamilyVoice::importAll(const std::string& file, std::string& error, size_t* count) {
    if (count) *count = 0;
    std::string in;
    FileRead r = readFile(file, kMaxBundleBytes, in);
    if (!r.ok()) {
        error = "cannot read " + file + ": " + r.error;
        return ImportFault::Unreadable;
    }
    // Both magic strings have the same length, so this one value serves for both comparisons and
    // as the start of the first record. A new magic must keep that length.
    size_t magic = std::strlen(kBundleMagic);
    bool old = in.compare(0, magic, kOldBundleMagic) == 0;
    if (!old && in.compare(0, magic, kBundleMagic) != 0) {
        error = file + " is not a file of family takes";
        return ImportFault::Foreign;
    }
    struct Take {
        std::string lang, voice, bytes;
    };
    std::vector<Take> takes;
    size_t pos = magic;
    while (pos < in.size()) {
        size_t nl = in.find('\n', pos);
        size_t sp = in.find(' ', pos);
        if (nl == std::string::npos || sp == std::string::npos || sp > nl) {
            error = file + " is cut short or damaged";
            return ImportFault::Damaged;
        }
        Take t;
        std::string size = in.substr(sp + 1, nl - sp - 1);
        // Nine digits at most keeps stoul within range, and the digit test is needed because stoul
        // itself would accept leading spaces or a sign.
        if (!splitKey(in.substr(pos, sp - pos), t.lang, t.voice) || size.empty() ||
            size.size() > 9 || size.find_first_not_of("0123456789") != std::string::npos) {
            error = file + " is damaged near byte " + std::to_string(pos);
            return ImportFault::Damaged;
        }
        size_t n = std::stoul(size);
        // Compares with the bytes left instead of adding to an offset: in a 100-byte file with the
        // newline at 39, 60 bytes remain and a size of 61 is refused.
        if (n > kMaxTakeBytes || n > in.size() - nl - 1) {
            error = file + " is cut short or damaged";
            return ImportFault::Damaged;
        }
        t.bytes = in.substr(nl + 1, n);
        const auto* b = reinterpret_cast<const uint8_t*>(t.bytes.data());
        std::string why, key = t.lang + "/" + t.voice;
        bool good = false;
        // The kind of take is told from its first bytes, not from the bundle's version, so a WAV
        // is converted under either magic.
        if (n >= 4 && std::memcmp(b, "RIFF", 4) == 0) {
            std::string ogg;
            good = wavToOpus(t.bytes, key, ogg, why);
            t.bytes = std::move(ogg);
        } else if (looksLikeOggOpus(b, n)) {
            // Decoded only to prove that it can be; the clip is thrown away and the original bytes
            // are stored.
            good = AudioClip::tryDecode(b, n, t.voice, why) != nullptr;
        } else {
            why = "not a WAV or Ogg Opus take";
        }
        if (!good) {
            error = file + ": the take " + key + " is damaged (" + why + ")";
            return ImportFault::Damaged;
        }
        takes.push_back(std::move(t));
        pos = nl + 1 + n;
    }
    std::vector<std::string> keys = list();
    for (const auto& t : takes) {
        if (!writeFileAtomic(opusPath(t.lang, t.voice), t.bytes, error))
            return ImportFault::CannotStore;
        keys.push_back(t.lang + "/" + t.voice);
    }
    if (!writeIndex(keys, error)) return ImportFault::CannotStore;
    // The WAVs go after the index is written; until then takePath already prefers the new Opus
    // files beside them.
    for (const auto& t : takes)
        if (!unlinkIfThere(wavPath(t.lang, t.voice), error)) return ImportFault::CannotStore;
    dataFolderChanged();
    if (count) *count = takes.size();
    return ImportFault::None;
}

}  // namespace pipoca::platform
