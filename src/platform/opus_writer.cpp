// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/opus_writer.h"

#include <algorithm>
#include <cstring>

#ifdef PIPOCA_HAVE_OPUS_ENCODER
#include <ogg/ogg.h>
#include <opus.h>
#endif

namespace pipoca::platform {

namespace {
#ifdef PIPOCA_HAVE_OPUS_ENCODER
// Turns mono float samples into a complete Ogg Opus stream in memory, and recognises such a stream
// by its first page. encodeOggOpus gets packets from libopus, add hands each one to a libogg
// stream, and drain copies the pages libogg has finished into the result. The order is fixed: the
// OpusHead packet, the OpusTags packet, then audio from packet number 2, with the last one flagged
// as the end. Without PIPOCA_HAVE_OPUS_ENCODER the recogniser still works, and encoding returns
// empty with an error.
constexpr int kBitrate = 24000;  // as tools/voices/render_voices.py encodes the voices
constexpr int kFrameMs = 20;

// Low byte first, the order the Opus headers use: 312 (0x0138) is stored as 38 01.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// Without flush libogg releases a page once it has gathered enough for one; with flush it gives up
// whatever is waiting. The page points into the stream's own memory, so it is copied out before
// the next libogg call.
void drain(ogg_stream_state& os, std::vector<uint8_t>& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

void add(ogg_stream_state& os, std::vector<uint8_t>& bytes, int64_t granule, int64_t number,
         bool last) {
    ogg_packet p{};
    p.packet = bytes.data();
    p.bytes = static_cast<long>(bytes.size());
    p.b_o_s = number == 0;
    p.e_o_s = last;
    p.granulepos = granule;
    p.packetno = number;
    ogg_stream_packetin(&os, &p);
}
#endif
}  // namespace

bool looksLikeOggOpus(const uint8_t* data, size_t size) {
    if (size < 28 || std::memcmp(data, "OggS", 4) != 0) return false;
    // An Ogg page header is 27 bytes plus a table whose length is byte 26, and the body follows.
    // With one table entry the body starts at 28, so 36 bytes are needed to compare the name.
    size_t start = 27u + data[26];
    return size >= start + 8 && std::memcmp(data + start, "OpusHead", 8) == 0;
}

std::vector<uint8_t> encodeOggOpus(const float* mono, size_t frames, int rate, uint32_t serial,
                                   std::string& error) {
    std::vector<uint8_t> out;
    if (rate != 8000 && rate != 12000 && rate != 16000 && rate != 24000 && rate != 48000) {
        error = "Opus cannot encode at " + std::to_string(rate) + " Hz";
        return out;
    }
#ifndef PIPOCA_HAVE_OPUS_ENCODER
    (void)mono, (void)frames, (void)serial;
    error = "Ogg Opus writing is not built in";
    return out;
#else
    int err = 0;
    OpusEncoder* enc = opus_encoder_create(rate, 1, OPUS_APPLICATION_AUDIO, &err);
    if (!enc || err != OPUS_OK) {
        error = std::string("the Opus encoder cannot start: ") + opus_strerror(err);
        return out;
    }
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(kBitrate));
    opus_encoder_ctl(enc, OPUS_SET_VBR(1));
    opus_encoder_ctl(enc, OPUS_SET_COMPLEXITY(10));
    opus_encoder_ctl(enc, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_int32 lookahead = 0;
    opus_encoder_ctl(enc, OPUS_GET_LOOKAHEAD(&lookahead));
    // Granule positions and the pre-skip count 48 kHz samples whatever the input rate.
    const int64_t scale = 48000 / rate;
    // At 24 kHz the scale is 2, so a lookahead of 156 samples becomes a pre-skip of 312.
    const int64_t preSkip = lookahead * scale;

    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));
    std::vector<uint8_t> head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
    put16(head, static_cast<uint32_t>(preSkip));
    put32(head, static_cast<uint32_t>(rate));
    put16(head, 0);     // no output gain
    head.push_back(0);  // mono: no channel mapping table
    add(os, head, 0, 0, false);
    drain(os, out, true);  // the header alone on the first page, as the format asks
    const char vendor[] = "Pipoca";
    std::vector<uint8_t> tags = {'O', 'p', 'u', 's', 'T', 'a', 'g', 's'};
    // The length leaves out the terminating zero that sizeof counts: 6, not 7.
    put32(tags, sizeof vendor - 1);
    tags.insert(tags.end(), vendor, vendor + sizeof vendor - 1);
    put32(tags, 0);
    add(os, tags, 0, 1, false);
    // Flushed so that the audio begins on a fresh page, as Ogg Opus requires.
    drain(os, out, true);

    // The lookahead's worth of silence after the end, so the last sound comes out of the
    // decoder before the final granule position cuts the stream at its true length.
    const size_t frame = static_cast<size_t>(rate * kFrameMs / 1000);
    const size_t total = frames + static_cast<size_t>(lookahead);
    // One second at 24 kHz with a lookahead of 156 gives 24156 samples to push, 51 frames of 480.
    // Those decode to 48960 samples at 48 kHz, and the final position of 48312 trims the padding.
    const int64_t end = preSkip + static_cast<int64_t>(frames) * scale;
    std::vector<float> pcm(frame);
    std::vector<uint8_t> packet(1500);
    int64_t number = 2, granule = 0;
    for (size_t at = 0; at < total || number == 2; at += frame) {
        size_t n = at < frames ? std::min(frame, frames - at) : 0;
        // The buffer is reused, so a short or empty last frame would otherwise replay the tail of
        // the one before.
        std::fill(pcm.begin(), pcm.end(), 0.0f);
        if (n) std::copy_n(mono + at, n, pcm.begin());
        opus_int32 got = opus_encode_float(enc, pcm.data(), static_cast<int>(frame), packet.data(),
                                           static_cast<opus_int32>(packet.size()));
        if (got < 0) {
            error = std::string("the Opus encoder failed: ") + opus_strerror(got);
            // Pages already written are dropped so that a failure returns empty; the break still
            // reaches the clean-up below.
            out.clear();
            break;
        }
        std::vector<uint8_t> bytes(packet.begin(), packet.begin() + got);
        granule += static_cast<int64_t>(frame) * scale;
        bool last = at + frame >= total;
        add(os, bytes, last ? end : std::min(granule, end), number++, last);
        drain(os, out, last);
        if (last) break;
    }
    ogg_stream_clear(&os);
    opus_encoder_destroy(enc);
    return out;
#endif
}

}  // namespace pipoca::platform
