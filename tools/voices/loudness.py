# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Loudness as people hear it (EBU R128 / ITU-R BS.1770-4) and true peak, for mono speech.

Every clip the game speaks is brought to one integrated loudness, so a child never reaches for
the volume between a quiet word and a loud sentence. Family recordings made later are brought
to the same TARGET_LUFS and TRUE_PEAK_DBTP, so they sit beside the generated voices.
"""

import math

import numpy as np
from scipy import signal

# The one loudness every spoken clip is made to: the generated voices, and anything recorded to
# stand beside them. -16 LUFS is where the English clips sat before (their median, peaks at
# -3 dBFS), so the voices keep their place over the music and the effects.
TARGET_LUFS = -16.0
# No sample, between samples included, goes above this, so that after the codec's overshoot
# (up to 0.6 dB at 24 kbit/s) a decoded clip still peaks under -1 dBTP.
TRUE_PEAK_DBTP = -1.5

_ABSOLUTE_GATE = -70.0
_RELATIVE_GATE = -10.0


def _k_weighting(rate):
    """The two biquads of BS.1770's K filter at any rate (the 48 kHz ones, re-derived)."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
               (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    high_b = [1.0, -2.0, 1.0]
    high_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (high_b, high_a)


def integrated(samples, rate):
    """Integrated loudness in LUFS of mono float samples (-inf for silence).

    400 ms blocks overlapping by three quarters, gated at -70 LUFS and then 10 LU under the
    mean of what passed. A clip shorter than one block is measured as one block, padded with
    silence, as a meter would when the clip is played alone."""
    x = np.asarray(samples, dtype=np.float64)
    (b1, a1), (b2, a2) = _k_weighting(rate)
    y = signal.lfilter(b2, a2, signal.lfilter(b1, a1, x))
    block = int(round(0.4 * rate))
    step = block // 4
    if len(y) < block:
        y = np.concatenate([y, np.zeros(block - len(y))])
    power = y * y
    csum = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(y) - block + 1, step)
    z = (csum[starts + block] - csum[starts]) / block
    with np.errstate(divide="ignore"):
        lk = -0.691 + 10.0 * np.log10(z)
    z = z[lk > _ABSOLUTE_GATE]
    if len(z) == 0:
        return float("-inf")
    relative = -0.691 + 10.0 * math.log10(z.mean()) + _RELATIVE_GATE
    with np.errstate(divide="ignore"):
        z = z[-0.691 + 10.0 * np.log10(z) > relative]
    return -0.691 + 10.0 * math.log10(z.mean())


def _oversampled(x):
    # Four times over, as BS.1770's true-peak meter does, so peaks between samples count.
    return signal.resample_poly(np.asarray(x, dtype=np.float64), 4, 1)


def true_peak(samples):
    """True peak in dBTP (-inf for silence)."""
    peak = float(np.max(np.abs(_oversampled(samples)))) if len(samples) else 0.0
    return 20.0 * math.log10(peak) if peak > 0 else float("-inf")


def _limit(x, rate, ceiling):
    """Turns down only the moments that go over the ceiling, smoothly (5 ms each way)."""
    over = np.abs(_oversampled(x)).reshape(-1, 4).max(axis=1)
    want = np.minimum(1.0, ceiling / np.maximum(over, 1e-12))
    width = max(1, int(0.005 * rate))
    # The lowest gain anywhere near, then smoothed: the gain is down before the peak comes and
    # never higher than any sample within reach needs.
    held = _moving_min(want, width)
    window = np.hanning(2 * width + 1)
    window /= window.sum()
    gain = np.minimum(np.convolve(held, window, mode="same"), _moving_min(held, width))
    return x * gain


def _moving_min(v, width):
    padded = np.concatenate([np.ones(width), v, np.ones(width)])
    windows = np.lib.stride_tricks.sliding_window_view(padded, 2 * width + 1)
    return windows.min(axis=1)


def normalise(samples, rate, target=TARGET_LUFS, ceiling_dbtp=TRUE_PEAK_DBTP):
    """The samples at the target loudness with no true peak over the ceiling.

    Gain first; where that pushes a peak over the ceiling, those moments alone are turned down
    and the whole made up again, a few rounds until both hold."""
    x = np.asarray(samples, dtype=np.float64)
    ceiling = 10.0 ** (ceiling_dbtp / 20.0)
    for _ in range(6):
        level = integrated(x, rate)
        if not math.isfinite(level):
            return x
        x = x * 10.0 ** ((target - level) / 20.0)
        if true_peak(x) <= ceiling_dbtp + 0.05 and abs(integrated(x, rate) - target) < 0.1:
            return x
        x = _limit(x, rate, ceiling * 0.98)
    return x
