# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sound files for the scripted tests of the family's recordings (tests/cli/family_voice_run.py,
scripts/kill_test.py): notes to stand in for a microphone, the game's mix read back, and checks
that a take on disk is a whole file."""
import math
import struct
import wave


def write_tone(path, freq, amp=0.3, seconds=1.0, lead=0.3, tail=1.2, rate=22050):
    """A held note of two partials (none when freq is 0) between `lead` s of quiet before and
    `tail` s after, faded in and out over 30 ms: a mono 16-bit WAV file."""
    frames = bytearray()
    for i in range(int((lead + seconds + tail) * rate)):
        t = i / rate
        v = 0.0
        if freq and lead <= t < lead + seconds:
            env = min(1.0, (t - lead) / 0.03, (lead + seconds - t) / 0.03)
            v = amp * env * (math.sin(2 * math.pi * freq * t) +
                             0.5 * math.sin(4 * math.pi * freq * t)) / 1.5
        frames += struct.pack("<h", int(v * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def read_mix(path):
    """The left channel of a WAV file (the game's --audio-out) as floats, and its rate."""
    with wave.open(path, "rb") as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        raw = w.readframes(w.getnframes())
    if width == 2:
        values = struct.unpack("<%dh" % (len(raw) // 2), raw)
        scale = 32768.0
    else:
        values = struct.unpack("<%df" % (len(raw) // 4), raw)
        scale = 1.0
    return [v / scale for v in values[::channels]], rate


def _ogg_crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else r << 1
        table.append(r & 0xFFFFFFFF)
    return table


_CRC = _ogg_crc_table()


def _ogg_crc(data):
    crc = 0
    for b in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ _CRC[((crc >> 24) & 0xFF) ^ b]
    return crc


def whole_ogg_opus(path):
    """The file's bytes if it is a whole Ogg Opus stream: every page there and its checksum
    right, "OpusHead" first, the last page marked as the end and nothing after it. Raises
    ValueError saying what is wrong otherwise."""
    data = open(path, "rb").read()
    pos, pages, last = 0, 0, False
    while pos < len(data):
        if last:
            raise ValueError("data after the last page")
        if len(data) - pos < 27 or data[pos:pos + 4] != b"OggS":
            raise ValueError("no Ogg page at byte %d of %d" % (pos, len(data)))
        segments = data[pos + 26]
        lacing = data[pos + 27:pos + 27 + segments]
        size = 27 + segments + sum(lacing)
        if len(lacing) < segments or pos + size > len(data):
            raise ValueError("cut short: page %d ends past the file's %d bytes" % (pages, len(data)))
        page = bytearray(data[pos:pos + size])
        want = struct.unpack("<I", bytes(page[22:26]))[0]
        page[22:26] = b"\0\0\0\0"
        if _ogg_crc(page) != want:
            raise ValueError("page %d fails its checksum" % pages)
        if pages == 0 and data[pos + 27 + segments:pos + 35 + segments] != b"OpusHead":
            raise ValueError("not an Opus stream")
        last = bool(data[pos + 5] & 0x04)
        pos += size
        pages += 1
    if not last:
        raise ValueError("cut short: no last page" if pages else "empty")
    return data


def whole_wav(path):
    """The file's bytes if it is a whole WAV file, else raises ValueError."""
    data = open(path, "rb").read()
    if len(data) < 44 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a WAV file (%d bytes)" % len(data))
    if struct.unpack("<I", data[4:8])[0] + 8 != len(data):
        raise ValueError("cut short: the header says %d bytes, the file has %d" %
                         (struct.unpack("<I", data[4:8])[0] + 8, len(data)))
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        if len(frames) != w.getnframes() * w.getsampwidth() * w.getnchannels():
            raise ValueError("fewer samples than its header says")
    return data
