// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_capture.h"

#include <emscripten.h>

#include "platform/family_voice.h"

// clang-format off
// Module.pipocaMic: state 1 asking, 2 listening, 3 refused; buf holds samples at `rate`.
EM_JS(int, pipoca_mic_open, (int rate), {
    var old = Module.pipocaMic;
    if (old && old.stop) old.stop();
    var m = Module.pipocaMic = { state: 1, buf: [], error: "" };
    var media = navigator.mediaDevices;
    if (!media || !media.getUserMedia) {
        m.state = 3;
        m.error = "this browser gives no microphone to pages";
        // State 3 is set as well as returning 0, so asking for the state later gives the same
        // reason.
        return 0;
    }
    m.stop = function() {
        // The user may answer the browser's question after the stop. The flag tells that late
        // answer to release the stream at once, or the microphone would stay on.
        m.closed = true;
        if (m.stream) m.stream.getTracks().forEach(function(t) { t.stop(); });
        if (m.ctx) m.ctx.close();
        m.stream = null;
        m.ctx = null;
    };
    // The voice as it is: the game trims and levels the take itself.
    media.getUserMedia({ audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false }, video: false })
        .then(function(stream) {
            if (m.closed) {
                stream.getTracks().forEach(function(t) { t.stop(); });
                return;
            }
            var Ctx = window.AudioContext || window.webkitAudioContext;
            var ctx = new Ctx();
            var src = ctx.createMediaStreamSource(stream);
            var node = ctx.createScriptProcessor(4096, 1, 1);
            // Source samples per kept one: 48000 Hz to 16000 is 3, and 44100 Hz is about 2.76.
            // These live outside the callback so that an average can span two blocks.
            var step = ctx.sampleRate / rate, at = 0, sum = 0, n = 0;
            node.onaudioprocess = function(e) {
                var x = e.inputBuffer.getChannelData(0);
                // A box average per kept sample: enough against aliasing for speech at 16 kHz.
                for (var i = 0; i < x.length; i++) {
                    sum += x[i];
                    n++;
                    at += 1;
                    if (at >= step) {
                        // Carries the fraction over instead of clearing it, so the rate holds on
                        // average: at 2.76, most averages take three samples and some take two.
                        at -= step;
                        m.buf.push(sum / n);
                        sum = 0;
                        n = 0;
                    }
                }
                // Keeps the newest ten seconds when nobody reads, dropping the oldest samples.
                if (m.buf.length > rate * 10) m.buf.splice(0, m.buf.length - rate * 10);
                // Silence goes to the speakers, so the voice is not played back.
                e.outputBuffer.getChannelData(0).fill(0);
            };
            src.connect(node);
            // Some browsers run a script processor only while it is connected to the destination.
            node.connect(ctx.destination);
            m.stream = stream;
            m.ctx = ctx;
            m.state = 2;
            console.log("Microphone: listening at " + ctx.sampleRate + " Hz");
        })
        .catch(function(err) {
            // Reached on a refusal, and also if setting up the audio above throws.
            m.state = 3;
            m.error = String((err && err.name) || err);
        });
    return 1;
});

// Takes samples out of the buffer, so each is delivered once. Gives 0 until the page is listening,
// and fewer than asked when fewer have arrived. The heap is indexed in 4-byte floats, hence the
// shift by 2.
EM_JS(int, pipoca_mic_read, (float* out, int frames), {
    var m = Module.pipocaMic;
    if (!m || m.state != 2) return 0;
    var n = Math.min(frames, m.buf.length);
    HEAPF32.set(m.buf.splice(0, n), out >> 2);
    return n;
});

// Drops what was heard so far but leaves the microphone open.
EM_JS(void, pipoca_mic_discard, (), {
    if (Module.pipocaMic) Module.pipocaMic.buf = [];
});

// Harmless to repeat: after the first call there is nothing left to stop, and the state reads 0.
EM_JS(void, pipoca_mic_close, (), {
    var m = Module.pipocaMic;
    if (m && m.stop) m.stop();
    Module.pipocaMic = null;
});

// Writes to why only in state 3, so the caller must set it up for the other states.
EM_JS(int, pipoca_mic_state, (char* why, int size), {
    var m = Module.pipocaMic;
    if (!m) return 0;
    if (m.state == 3) stringToUTF8(m.error || "refused", why, size);
    return m.state;
});
// clang-format on

namespace pipoca::platform::web {

// True means only that the request was started. The answer comes later, through ready() or
// failed().
bool WebCapture::open(std::string& error) {
    if (pipoca_mic_open(kTakeRate)) return true;
    error = "this browser gives no microphone to pages";
    return false;
}

size_t WebCapture::read(float* out, size_t frames) {
    return static_cast<size_t>(pipoca_mic_read(out, static_cast<int>(frames)));
}

void WebCapture::discard() {
    pipoca_mic_discard();
}

void WebCapture::close() {
    pipoca_mic_close();
}

bool WebCapture::ready() const {
    char why[8];
    // Only the state matters here; a size of 0 keeps the reason from being written.
    return pipoca_mic_state(why, 0) == 2;
}

bool WebCapture::failed(std::string& why) const {
    char text[160] = {0};
    if (pipoca_mic_state(text, static_cast<int>(sizeof text)) != 3) return false;
    why = text;
    return true;
}

}  // namespace pipoca::platform::web
