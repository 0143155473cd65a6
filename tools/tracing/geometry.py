# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Path helpers shared by the letter and dot-picture tools. Points are (x, y) tuples."""

import math


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def path_length(points):
    return sum(dist(points[i], points[i + 1]) for i in range(len(points) - 1))


def point_at(points, s):
    """The point at arc length s along an open polyline (clamped to its ends)."""
    if s <= 0:
        return points[0]
    for i in range(len(points) - 1):
        d = dist(points[i], points[i + 1])
        if s <= d and d > 0:
            t = s / d
            a, b = points[i], points[i + 1]
            return (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
        s -= d
    return points[-1]


def resample(points, spacing):
    """Points evenly spread along a polyline, about spacing apart, both ends included."""
    length = path_length(points)
    if length == 0:
        return [points[0]]
    n = max(1, int(round(length / spacing)))
    return [point_at(points, length * i / n) for i in range(n + 1)]


def guide_dots(strokes, spacing, min_gap):
    """Dots along every stroke in writing order, as (point, stroke index).

    A dot closer than min_gap to one placed before (other than its own predecessor) is left
    out: where strokes meet or retrace, two dots on one spot would make the touch test ambiguous.
    """
    dots = []
    for index, stroke in enumerate(strokes):
        previous = None
        previous_arc = 0.0
        length = path_length(stroke)
        samples = resample(stroke, spacing)
        step = length / max(1, len(samples) - 1)
        for k, p in enumerate(samples):
            if previous is not None and dist(p, previous) < min_gap:
                continue
            if any(dist(p, q) < min_gap for q, _ in dots if q is not previous):
                continue
            dots.append((p, index))
            previous, previous_arc = p, k * step
        if dots and dots[-1][0] is not samples[-1]:
            # The stroke ends on earlier dots: end its dots as close to its end as they can be,
            # so the letter is not finished while the finger still has a way to go.
            s = length
            while s > previous_arc + 0.5 * spacing:
                p = point_at(stroke, s)
                if all(dist(p, q) >= min_gap for q, _ in dots):
                    dots.append((p, index))
                    break
                s -= spacing / 8
    return dots


def catmull_rom(points, closed, samples=12):
    """A centripetal Catmull-Rom curve through points (no loops or overshoot at tight bends)."""
    n = len(points)
    if n < 3:
        return list(points) + ([points[0]] if closed else [])
    if closed:
        ext = [points[-1]] + list(points) + [points[0], points[1]]
        segments = n
    else:
        first = (2 * points[0][0] - points[1][0], 2 * points[0][1] - points[1][1])
        last = (2 * points[-1][0] - points[-2][0], 2 * points[-1][1] - points[-2][1])
        ext = [first] + list(points) + [last]
        segments = n - 1
    out = []
    for i in range(segments):
        p0, p1, p2, p3 = ext[i], ext[i + 1], ext[i + 2], ext[i + 3]
        t0 = 0.0
        t1 = t0 + max(dist(p0, p1), 1e-9) ** 0.5
        t2 = t1 + max(dist(p1, p2), 1e-9) ** 0.5
        t3 = t2 + max(dist(p2, p3), 1e-9) ** 0.5
        for k in range(samples):
            t = t1 + (t2 - t1) * k / samples
            a1 = _lerp(p0, p1, t0, t1, t)
            a2 = _lerp(p1, p2, t1, t2, t)
            a3 = _lerp(p2, p3, t2, t3, t)
            b1 = _lerp(a1, a2, t0, t2, t)
            b2 = _lerp(a2, a3, t1, t3, t)
            out.append(_lerp(b1, b2, t1, t2, t))
    out.append(points[0] if closed else points[-1])
    return out


def _lerp(a, b, ta, tb, t):
    w = (t - ta) / (tb - ta)
    return (a[0] + w * (b[0] - a[0]), a[1] + w * (b[1] - a[1]))


def outline_path(points, corners, smooth):
    """A closed outline as a dense polyline (last point = first), and the arc length of each
    corner. Between corners the outline is a smooth curve when smooth is set, else straight."""
    n = len(points)
    corner_set = sorted(set(range(n)) if not smooth else set(c % n for c in corners))
    if not corner_set:
        dense = catmull_rom(points, closed=True)
        return dense, []
    # One curve from each corner to the next, wrapping round.
    dense = []
    corner_arcs = []
    order = corner_set + [corner_set[0] + n]
    pieces = [[points[k % n] for k in range(a, b + 1)] for a, b in zip(order, order[1:])]
    for piece in pieces:
        curve = catmull_rom(piece, closed=False) if len(piece) > 2 else piece
        if dense:
            curve = curve[1:]
        dense.extend(curve)
    # The curves start at the first corner; turn the loop so it starts at point 0, dot 1.
    start = _index_of_point(dense, points[0])
    dense = dense[start:-1] + dense[:start] + [dense[start]]
    arc = 0.0
    arcs = [0.0]
    for i in range(1, len(dense)):
        arc += dist(dense[i - 1], dense[i])
        arcs.append(arc)
    for c in corner_set:
        k = _index_of_point(dense, points[c])
        corner_arcs.append(arcs[k])
    return dense, sorted(set(round(a, 9) for a in corner_arcs))


def _index_of_point(dense, p):
    best = min(range(len(dense) - 1), key=lambda i: dist(dense[i], p))
    return best


def distribute_dots(dense, corner_arcs, count):
    """count dots around a closed dense outline, starting at its first point: every corner gets
    a dot, the rest share the stretches between them by length."""
    total = path_length(dense)
    fixed = sorted(set([0.0] + list(corner_arcs)))
    count = max(count, len(fixed))
    gaps = [(fixed[(i + 1)] if i + 1 < len(fixed) else total) - fixed[i]
            for i in range(len(fixed))]
    extra = count - len(fixed)
    # Largest remainder: each gap gets extra dots in proportion to its length.
    shares = [extra * g / total for g in gaps]
    given = [int(math.floor(s)) for s in shares]
    rest = extra - sum(given)
    for i in sorted(range(len(gaps)), key=lambda i: shares[i] - given[i], reverse=True)[:rest]:
        given[i] += 1
    arcs = []
    for i, start in enumerate(fixed):
        for k in range(given[i] + 1):
            arcs.append(start + gaps[i] * k / (given[i] + 1))
    return [point_at(dense, s) for s in arcs]


def turn_angle(a, b, c):
    """How far the path a-b-c turns at b, in degrees (0 = straight on)."""
    v1 = (b[0] - a[0], b[1] - a[1])
    v2 = (c[0] - b[0], c[1] - b[1])
    n1 = math.hypot(*v1)
    n2 = math.hypot(*v2)
    if n1 == 0 or n2 == 0:
        return 0.0
    cos = max(-1.0, min(1.0, (v1[0] * v2[0] + v1[1] * v2[1]) / (n1 * n2)))
    return math.degrees(math.acos(cos))


def smooth_stroke(points, corner_angle=55.0, samples=4):
    """Rounds a coarse polyline into a curve through its points, keeping sharp turns sharp."""
    if len(points) < 3:
        return list(points)
    cuts = [0] + [i for i in range(1, len(points) - 1)
                  if turn_angle(points[i - 1], points[i], points[i + 1]) > corner_angle]
    cuts.append(len(points) - 1)
    out = [points[0]]
    for a, b in zip(cuts, cuts[1:]):
        piece = points[a:b + 1]
        curve = catmull_rom(piece, closed=False, samples=samples) if len(piece) > 2 else piece
        out.extend(curve[1:])
    return out
