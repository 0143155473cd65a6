// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/log.h"

namespace pipoca::platform {
namespace {

// Converts between RIFF WAVE bytes and interleaved float samples. Reading walks the chunks in
// order: the fmt chunk fixes the sample layout, and the data chunk is then turned into floats one
// sample at a time. Writing runs the other way: the frame count is checked, the whole file is
// built in memory, and it goes to disk in one call. Numbers are put together and taken apart byte
// by byte, low byte first, so the host's byte order does not matter. Nothing is kept between
// calls.
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Writes into a buffer sized up front (growing it byte by byte trips a g++ 12 -O3 false alarm).
struct ByteWriter {
    // Moves forward with each byte written and has no end check, so the buffer must be sized for
    // exactly what is written.
    uint8_t* p;
    void u16(uint32_t x) {
        *p++ = static_cast<uint8_t>(x);
        *p++ = static_cast<uint8_t>(x >> 8);
    }
    // Low half first: 0x01020304 comes out as 04 03 02 01.
    void u32(uint32_t x) {
        u16(x & 0xffff);
        u16(x >> 16);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(t[i]);
    }
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// A decoded value that is not finite would poison every mix it takes part in.
float finiteOrZero(double v) {
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

// Reads bits / 8 bytes at p, so the caller must have checked both the size and that many bytes.
// Integers are scaled by their negative full scale, which puts them in -1..1.
float decodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) {
            float f;
            uint32_t u = le32(p);
            std::memcpy(&f, &u, 4);
            return finiteOrZero(f);
        }
        uint64_t u = static_cast<uint64_t>(le32(p)) | (static_cast<uint64_t>(le32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &u, 8);
        return finiteOrZero(d);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(le16(p)) / 32768.0f;
        case 24: {
            int32_t v = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign of a 24-bit value: 0xFFFFFF becomes -1, and 0x800000 becomes
            // -8388608, which scales to -1.0.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v / 8388608.0);
        }
        default:
            return static_cast<float>(static_cast<int32_t>(le32(p)) / 2147483648.0);
    }
}

}  // namespace

bool decodeWav(const uint8_t* data, size_t size, PcmData& out, std::string& error) {
    // The size test comes first, as the comparisons read up to byte 12.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    int channels = 0, bits = 0;
    uint32_t rate = 0;
    bool isFloat = false;
    size_t pos = 12;
    while (true) {
        // pos never exceeds size here, so the unsigned subtraction cannot wrap. Eight bytes are
        // the chunk's tag and its length.
        if (size - pos < 8) {
            error =
                haveFormat ? "no data chunk (file truncated?)" : "no fmt chunk (file truncated?)";
            return false;
        }
        const uint8_t* chunk = data + pos;
        uint32_t chunkSize = le32(chunk + 4);
        size_t available = size - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) {
                error = chunkSize < 16 ? "fmt chunk too short" : "fmt chunk truncated";
                return false;
            }
            const uint8_t* f = chunk + 8;
            uint16_t tag = le16(f);
            channels = le16(f + 2);
            rate = le32(f + 4);
            uint16_t blockAlign = le16(f + 12);
            bits = le16(f + 14);
            if (tag == kFormatExtensible) {
                if (chunkSize < 40) {
                    error = "extensible fmt chunk too short";
                    return false;
                }
                // The real format replaces the extensible tag, so the checks below treat both
                // kinds of header alike. The 16-byte GUID starts at 24, hence the 40 bytes asked
                // for above.
                tag = le16(f + 24);  // first bytes of the sub-format GUID
            }
            if (tag != kFormatPcm && tag != kFormatFloat) {
                error = "unsupported sample format " + std::to_string(tag);
                return false;
            }
            isFloat = tag == kFormatFloat;
            bool bitsOk = isFloat ? (bits == 32 || bits == 64)
                                  : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (!bitsOk) {
                error = "unsupported " + std::string(isFloat ? "float" : "integer") +
                        " sample size " + std::to_string(bits) + " bits";
                return false;
            }
            if (channels != 1 && channels != 2) {
                error = std::to_string(channels) + " channels (only mono and stereo are supported)";
                return false;
            }
            if (rate < 1000 || rate > 384000) {
                error = "sample rate " + std::to_string(rate) + " Hz out of range";
                return false;
            }
            // Samples must be tightly packed, because the data branch works out its stride from
            // bits and channels alone. Stereo 24-bit needs 2 * 24 / 8 = 6.
            if (blockAlign != channels * bits / 8) {
                error = "block size " + std::to_string(blockAlign) + " does not match the format";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without the format there is no frame size to divide by.
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return false;
            }
            if (chunkSize > available) {
                error = "data chunk truncated (" + std::to_string(chunkSize) + " bytes declared, " +
                        std::to_string(available) + " present)";
                return false;
            }
            int bytes = bits / 8;
            size_t frameBytes = static_cast<size_t>(bytes) * channels;
            // frameBytes is at least 1, since the fmt checks passed. For 16-bit stereo it is 4, so
            // 10 bytes of data give 2 frames.
            size_t frames = chunkSize / frameBytes;  // a trailing partial frame is dropped
            const uint8_t* p = chunk + 8;
            // out is first touched here, after the last check, so a failed decode leaves it as it
            // was.
            out.sampleRate = static_cast<int>(rate);
            out.channels = channels;
            out.samples.resize(frames * channels);
            for (size_t i = 0; i < out.samples.size(); ++i, p += bytes)
                out.samples[i] = decodeSample(p, bits, isFloat);
            return true;
        }
        // Other chunks (LIST, fact, cue...) are skipped; chunks are padded to even sizes.
        uint64_t next = static_cast<uint64_t>(pos) + 8 + chunkSize + (chunkSize & 1);
        // next is 64-bit so that a huge declared length cannot wrap where size_t is 32 bits.
        // Refusing it here also keeps pos within size for the next round.
        if (next > size) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                    "' runs past the end of the file";
            for (char& c : error)
                if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
                    c = '?';
            return false;
        }
        pos = static_cast<size_t>(next);
    }
}

std::vector<uint8_t> encodeWav(const float* samples, size_t frames, int channels, int sampleRate,
                               WavFormat format) {
    bool isFloat = format == WavFormat::Float32;
    uint32_t bytesPerSample = isFloat ? 4 : 2;
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bytesPerSample);
    uint32_t fmtBytes = isFloat ? 18 : 16;  // non-PCM formats carry a cbSize field
    uint32_t factBytes = isFloat ? 12 : 0;
    // Must add up to exactly what the writer puts out below: 44 bytes before the samples for
    // Pcm16, 58 for Float32.
    std::vector<uint8_t> v(12 + (8 + fmtBytes) + factBytes + 8 + dataBytes);
    ByteWriter w{v.data()};
    w.tag("RIFF");
    // The RIFF length leaves out its own tag and length field, so it is the file size less 8: 36 +
    // dataBytes for Pcm16.
    w.u32(4 + (8 + fmtBytes) + factBytes + (8 + dataBytes));
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(fmtBytes);
    w.u16(isFloat ? kFormatFloat : kFormatPcm);
    w.u16(static_cast<uint32_t>(channels));
    w.u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second: 48000 Hz stereo at 16 bits gives 192000.
    w.u32(static_cast<uint32_t>(sampleRate) * channels * bytesPerSample);
    w.u16(channels * bytesPerSample);
    w.u16(bytesPerSample * 8);
    if (isFloat) {
        // cbSize of zero: no extra format bytes follow. These two bytes make the chunk 18 long
        // instead of 16.
        w.u16(0);
        w.tag("fact");
        w.u32(4);
        // The fact chunk counts frames, not single samples: one second of stereo at 48000 Hz is
        // 48000.
        w.u32(static_cast<uint32_t>(frames));
    }
    w.tag("data");
    w.u32(dataBytes);
    size_t n = frames * channels;
    for (size_t i = 0; i < n; ++i) {
        // NaN would pass through the clamp below, as both of its comparisons are false, so it is
        // replaced first.
        float s = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        if (isFloat) {
            uint32_t u;
            std::memcpy(&u, &s, 4);
            w.u32(u);
        } else {
            s = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
            // Rounds to nearest, with 1.0 as 32767 and -1.0 as -32767. Decoding divides by 32768,
            // so full scale reads back as about 0.99997.
            w.u16(static_cast<uint16_t>(static_cast<int16_t>(std::lrint(s * 32767.0f))));
        }
    }
    return v;
}

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate,
              int channels, WavFormat format) {
    // The channel test comes first so the remainder never divides by zero. An empty list passes
    // and gives a file with headers and no samples.
    if (channels < 1 || samples.size() % channels != 0) {
        Log::error("Couldn't write " + path + ": sample count is not a whole number of frames");
        return false;
    }
    auto bytes = encodeWav(samples.data(), samples.size() / channels, channels, sampleRate, format);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::error("Couldn't write " + path + ": " + std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Saved at once, because closing the file may change errno before the message is built.
    int writeErr = errno;
    // Buffered bytes may reach the disk only on closing, so a failure here counts too. An earlier
    // write error keeps its own reason.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        writeErr = errno;
    }
    if (!ok) Log::error("Couldn't write " + path + ": " + std::strerror(writeErr));
    return ok;
}

}  // namespace pipoca::platform
