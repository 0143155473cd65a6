// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/tessellate.h"

#include <algorithm>
#include <cmath>

namespace pipoca::platform::tess {
namespace {
constexpr float kPi = 3.14159265358979323846f;
// Pixels along a slanting line per piece of its triangles.
constexpr float kLongestSlant = 32;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
// Callers rely on it: polyline recognises a full turn back by the zero length.
Vec2 normalized(Vec2 v) {
    float l = v.length();
    return l > 1e-6f ? v / l : Vec2{0, 0};
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// cos and sin of n steps around the circle, worked out once per n (shapes are redrawn every
// frame with the same few segment counts).
const std::vector<Vec2>& unitCircle(int n) {
    // Slot n holds the table for n steps, filled on first use, so counts up to 511 are kept.
    // Larger counts share one scratch vector, and a reference to it holds good only until the next
    // call with such a count. Zero or a negative n gives an empty list.
    static std::vector<std::vector<Vec2>> tables(512);
    if (n <= 0 || n >= static_cast<int>(tables.size())) {
        static std::vector<Vec2> tmp;
        tmp.clear();
        for (int i = 0; i < n; ++i)
            tmp.push_back({std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n)});
        return tmp;
    }
    auto& t = tables[n];
    if (t.empty())
        for (int i = 0; i < n; ++i)
            t.push_back({std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n)});
    return t;
}

// Keeps the colour and drops just the alpha. Fading to transparent black instead would let
// interpolation darken the rim.
SDL_Color transparent(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

// Drops points that sit on top of their predecessor (zero-radius corners, repeated taps).
template <class Extra>
void dedupe(std::vector<Vec2>& pts, std::vector<Extra>& extra, bool closed) {
    std::vector<Vec2> p;
    std::vector<Extra> e;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!p.empty() && (pts[i] - p.back()).length() < 0.05f) {
            // The first position survives but takes the later point's colour or width.
            e.back() = extra[i];
            continue;
        }
        p.push_back(pts[i]);
        e.push_back(extra[i]);
    }
    // In a closed shape the last point is also the neighbour of the first, and a repeat there
    // would make an edge of no length.
    if (closed && p.size() > 1 && (p.front() - p.back()).length() < 0.05f) {
        p.pop_back();
        e.pop_back();
    }
    pts.swap(p);
    extra.swap(e);
}

SDL_Color mixColor(SDL_Color a, SDL_Color b, float f) {
    auto mix = [f](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * f)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Long slanting edges in short pieces: SDL's software renderer blends each triangle through a
// temporary surface as large as its bounding box (and walks all of that box), which for one
// long thin rim triangle is a good part of the screen (a matching game's line, a hill's edge).
// The new points lie on the edges, with what they carry mixed along them.
template <class Extra, class Mix>
void splitSlants(std::vector<Vec2>& pts, std::vector<Extra>& extra, bool closed, Mix mix) {
    std::vector<Vec2> p;
    std::vector<Extra> e;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        p.push_back(pts[i]);
        e.push_back(extra[i]);
        if (i + 1 == n && !closed) break;
        size_t j = (i + 1) % n;
        Vec2 d = pts[j] - pts[i];
        if (std::fabs(d.x) <= 2 || std::fabs(d.y) <= 2) continue;  // upright boxes are thin
        int pieces = static_cast<int>(d.length() / kLongestSlant);
        for (int k = 1; k < pieces; ++k) {
            float f = static_cast<float>(k) / static_cast<float>(pieces);
            p.push_back(pts[i] + d * f);
            e.push_back(mix(extra[i], extra[j], f));
        }
    }
    pts.swap(p);
    extra.swap(e);
}

// Outward offset direction per vertex, scaled so that moving by it shifts both edges by one.
std::vector<Vec2> vertexOffsets(const std::vector<Vec2>& p) {
    size_t n = p.size();
    float area = 0;
    for (size_t i = 0; i < n; ++i) area += cross(p[i], p[(i + 1) % n]);
    // The sign of the summed cross products tells the winding, so the offsets point outward for
    // clockwise and counter-clockwise input alike.
    float s = area >= 0 ? 1.f : -1.f;
    std::vector<Vec2> normals(n), out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = normalized(p[(i + 1) % n] - p[i]);
        normals[i] = Vec2{d.y, -d.x} * s;
    }
    for (size_t i = 0; i < n; ++i) {
        Vec2 n0 = normals[(i + n - 1) % n], n1 = normals[i];
        Vec2 m = normalized(n0 + n1);
        float k = dot(m, n1);
        // k is the cosine of half the turn, and dividing by it gives the mitre. At a square corner
        // k is 0.707 and the offset is 1.414 long, which moves both edges by one. Sharp corners,
        // with k at 0.34 or less, are held to length 3 so that spikes don't shoot out.
        out[i] = k > 0.34f ? m / k : m * 3.f;
    }
    return out;
}
}  // namespace

std::vector<Vec2> rectOutline(Rect r) {
    return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

int arcSegments(float radiusPixels, float sweepDegrees) {
    // About one segment per 3 pixels of arc, within sane bounds.
    float len = radiusPixels * sweepDegrees * kPi / 180.f;
    int n = static_cast<int>(std::ceil(len / 3.f));
    int lo = std::max(2, static_cast<int>(sweepDegrees / 30.f));
    return std::clamp(n, lo, std::max(lo, static_cast<int>(sweepDegrees / 2.f)));
}

std::vector<Vec2> roundedRectOutline(Rect r, float radius, int seg) {
    float rad = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    // This branch gives 4 points instead of 4 * (seg + 1). Two outlines meant for fillOutlined
    // must take the same branch, or their counts differ and nothing is drawn.
    if (rad <= 0 || seg < 1) return rectOutline(r);
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(4 * (seg + 1)));
    const Vec2 centres[4] = {{r.x + r.w - rad, r.y + rad},
                             {r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + rad, r.y + r.h - rad},
                             {r.x + rad, r.y + rad}};
    // Quarter turns of a circle of 4 * seg steps, starting at -90 degrees.
    const std::vector<Vec2>& u = unitCircle(4 * seg);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= seg; ++i) {
            // With seg = 4 the circle has 16 steps: the first corner reads 12 to 16, and the
            // modulo turns 16 into 0. Both ends of a quarter are included, so straight sides
            // appear by joining one corner's last point to the next one's first.
            Vec2 d = u[(3 * seg + c * seg + i) % (4 * seg)];
            out.push_back({centres[c].x + d.x * rad, centres[c].y + d.y * rad});
        }
    }
    return out;
}

std::vector<Vec2> ellipseOutline(Rect r, int segments) {
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(std::max(segments, 0)));
    Vec2 c = r.center();
    for (Vec2 d : unitCircle(segments)) out.push_back({c.x + d.x * r.w / 2, c.y + d.y * r.h / 2});
    return out;
}

std::vector<Vec2> starOutline(Vec2 c, float outerR, float innerR, float degrees, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // The extra 90 degrees puts the first outer point straight up when `degrees` is 0. Outer
        // and inner points alternate every half step, 36 degrees for a star of five.
        float a = (degrees + 90.f) * kPi / 180.f + kPi * i / points;
        float rr = (i % 2 == 0) ? outerR : innerR;
        out.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return out;
}

namespace {
// Triangles over a convex ring of vertices (vertex i of the ring is `first + stride * i`),
// from its top down in bands between its two sides. SDL's software renderer walks every pixel
// of each triangle's bounding box: a fan from the centre, whose boxes reach half across the
// shape, costs it many times the shape's area, bands about twice. False if the ring is not
// convex (then the caller fans it).
bool fillBands(DrawList& dl, const std::vector<Vec2>& ring, int first, int stride) {
    size_t n = ring.size();
    if (n < 3) return false;
    float turn = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = cross(ring[(i + 1) % n] - ring[i], ring[(i + 2) % n] - ring[(i + 1) % n]);
        if (std::fabs(c) < 1e-6f) continue;
        if (turn != 0 && (c > 0) != (turn > 0)) return false;
        turn = c;
    }
    size_t top = 0, bottom = 0;
    for (size_t i = 1; i < n; ++i) {
        if (ring[i].y < ring[top].y) top = i;
        if (ring[i].y > ring[bottom].y) bottom = i;
    }
    auto at = [&](size_t i) { return first + stride * static_cast<int>(i); };
    // Down both sides at once, always taking the higher of the two next vertices.
    size_t a = top, b = top;
    while (a != bottom || b != bottom) {
        size_t na = (a + 1) % n, nb = (b + n - 1) % n;
        bool down = b == bottom || (a != bottom && ring[na].y <= ring[nb].y);
        size_t next = down ? na : nb;
        if (a != b && next != a && next != b) dl.triangle(at(a), at(b), at(next));
        (down ? a : b) = next;
    }
    return true;
}
}  // namespace

void fillPolygon(DrawList& dl, const std::vector<Vec2>& ptsIn, SDL_Color color, float feather) {
    fillPolygon(dl, ptsIn, std::vector<SDL_Color>(ptsIn.size(), color), feather);
}

void fillPolygon(DrawList& dl, const std::vector<Vec2>& ptsIn,
                 const std::vector<SDL_Color>& colorsIn, float feather) {
    std::vector<Vec2> p = ptsIn;
    std::vector<SDL_Color> col = colorsIn;
    col.resize(p.size(), col.empty() ? SDL_Color{255, 255, 255, 255} : col.back());
    dedupe(p, col, true);
    size_t n = p.size();
    if (n < 3) return;
    Vec2 c{0, 0};
    float r = 0, g = 0, b = 0, a = 0;
    for (size_t i = 0; i < n; ++i) {
        c = c + p[i];
        r += col[i].r, g += col[i].g, b += col[i].b, a += col[i].a;
    }
    c = c / static_cast<float>(n);
    SDL_Color cc{static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n),
                 static_cast<Uint8>(a / n)};
    // A soft rim wider than the shape would turn it inside out: keep it inside the inradius.
    float inradius = 1e9f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = normalized(p[(i + 1) % n] - p[i]);
        inradius = std::min(inradius, std::fabs(cross(d, c - p[i])));
    }
    float half = std::min(feather / 2, inradius * 0.9f);
    float outerHalf = feather - half;
    splitSlants(p, col, true, mixColor);
    n = p.size();
    std::vector<Vec2> off = vertexOffsets(p);

    // The inside and the fading rim are pieces of their own, so an opaque inside is drawn
    // without blending.
    int base = dl.beginGeometry(nullptr);
    dl.vertex(c, cc);
    std::vector<Vec2> inside(n);
    for (size_t i = 0; i < n; ++i) dl.vertex(inside[i] = p[i] - off[i] * half, col[i]);
    if (!fillBands(dl, inside, base + 1, 1))
        for (size_t i = 0; i < n; ++i)
            dl.triangle(base, base + 1 + static_cast<int>(i),
                        base + 1 + static_cast<int>((i + 1) % n));
    base = dl.beginGeometry(nullptr);
    for (size_t i = 0; i < n; ++i) {
        dl.vertex(p[i] - off[i] * half, col[i]);
        dl.vertex(p[i] + off[i] * outerHalf, transparent(col[i]));
    }
    for (size_t i = 0; i < n; ++i) {
        int in0 = base + static_cast<int>(2 * i), out0 = in0 + 1;
        int in1 = base + static_cast<int>(2 * ((i + 1) % n)), out1 = in1 + 1;
        dl.triangle(in0, out0, out1);
        dl.triangle(in0, out1, in1);
    }
}

void fillOutlined(DrawList& dl, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                  const std::vector<SDL_Color>& fillColors, SDL_Color outline) {
    size_t n = outer.size();
    if (n < 3 || inner.size() != n || fillColors.size() != n) return;
    std::vector<Vec2> offO = vertexOffsets(outer), offI = vertexOffsets(inner);
    bool anyFill = false;
    for (auto& c : fillColors) anyFill = anyFill || c.a > 0;
    // The fill, its blend into the outline and the outline form one piece (opaque when their
    // colours are); the fading outer edge is a piece of its own.
    int base = dl.beginGeometry(nullptr);
    for (size_t i = 0; i < n; ++i) {
        SDL_Color f = fillColors[i];
        if (f.a == 0) f = transparent(outline);  // an empty shape fades from the outline colour
        dl.vertex(inner[i] - offI[i] * 0.5f, f);
        dl.vertex(inner[i] + offI[i] * 0.5f, outline);
        dl.vertex(outer[i] - offO[i] * 0.5f, outline);
    }
    for (size_t i = 0; i < n; ++i) {
        int a = base + static_cast<int>(3 * i), b = base + static_cast<int>(3 * ((i + 1) % n));
        for (int k = 0; k < 2; ++k) {
            dl.triangle(a + k, b + k, b + k + 1);
            dl.triangle(a + k, b + k + 1, a + k + 1);
        }
    }
    if (anyFill) {
        Vec2 c{0, 0};
        float r = 0, g = 0, bl = 0, al = 0;
        for (size_t i = 0; i < n; ++i) {
            c = c + inner[i];
            r += fillColors[i].r, g += fillColors[i].g, bl += fillColors[i].b,
                al += fillColors[i].a;
        }
        c = c / static_cast<float>(n);
        int centre = dl.vertexCount();
        dl.vertex(c, {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n),
                      static_cast<Uint8>(bl / n), static_cast<Uint8>(al / n)});
        std::vector<Vec2> inside(n);
        for (size_t i = 0; i < n; ++i) inside[i] = inner[i] - offI[i] * 0.5f;
        if (!fillBands(dl, inside, base, 3))
            for (size_t i = 0; i < n; ++i)
                dl.triangle(centre, base + static_cast<int>(3 * i),
                            base + static_cast<int>(3 * ((i + 1) % n)));
    }
    int rim = dl.beginGeometry(nullptr);
    for (size_t i = 0; i < n; ++i) {
        dl.vertex(outer[i] - offO[i] * 0.5f, outline);
        dl.vertex(outer[i] + offO[i] * 0.5f, transparent(outline));
    }
    for (size_t i = 0; i < n; ++i) {
        int a = rim + static_cast<int>(2 * i), b = rim + static_cast<int>(2 * ((i + 1) % n));
        dl.triangle(a, b, b + 1);
        dl.triangle(a, b + 1, a + 1);
    }
}

namespace {
// A half disc at an end of a line, pointing along `dir`.
void cap(DrawList& dl, Vec2 centre, Vec2 normal, Vec2 dir, float h, SDL_Color col) {
    int seg = arcSegments(h, 180);
    SDL_Color t = transparent(col);
    auto at = [&](int i, float r) {
        float a = kPi * i / seg;
        return centre + (normal * std::cos(a) + dir * std::sin(a)) * r;
    };
    // The disc reaches a little back over the line's end: a seam exactly on their shared edge
    // was left out by both, a dotted white line across the stroke's end.
    Vec2 back = dir * -0.75f;
    int base = dl.beginGeometry(nullptr);
    dl.vertex(centre + back, col);
    dl.vertex(at(0, h) + back, col);
    for (int i = 0; i <= seg; ++i) dl.vertex(at(i, h), col);
    dl.vertex(at(seg, h) + back, col);
    for (int i = 0; i < seg + 2; ++i) dl.triangle(base, base + 1 + i, base + 2 + i);
    base = dl.beginGeometry(nullptr);
    for (int i = 0; i <= seg; ++i) {
        dl.vertex(at(i, h), col);
        dl.vertex(at(i, h + 1), t);
    }
    for (int i = 0; i < seg; ++i) {
        int in0 = base + 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
        dl.triangle(in0, out0, out1);
        dl.triangle(in0, out1, in1);
    }
}
}  // namespace

void polyline(DrawList& dl, const std::vector<Vec2>& ptsIn, const std::vector<float>& hwIn,
              const std::vector<SDL_Color>& colIn, bool roundCaps) {
    struct Extra {
        float h;
        SDL_Color c;
    };
    std::vector<Vec2> p = ptsIn;
    std::vector<Extra> ex;
    for (size_t i = 0; i < p.size(); ++i) {
        float h = i < hwIn.size() ? hwIn[i] : (hwIn.empty() ? 1.f : hwIn.back());
        SDL_Color c = i < colIn.size()
                          ? colIn[i]
                          : (colIn.empty() ? SDL_Color{255, 255, 255, 255} : colIn.back());
        // Hairlines stay one pixel wide and fade instead of breaking up.
        if (h < 0.5f) {
            c.a = static_cast<Uint8>(c.a * std::max(h, 0.f) / 0.5f);
            h = 0.5f;
        }
        ex.push_back({h, c});
    }
    dedupe(p, ex, false);
    splitSlants(p, ex, false, [](const Extra& a, const Extra& b, float f) {
        return Extra{a.h + (b.h - a.h) * f, mixColor(a.c, b.c, f)};
    });
    size_t n = p.size();
    if (n == 0) return;
    if (n == 1) {
        if (roundCaps) {
            float h = ex[0].h;
            fillPolygon(dl,
                        ellipseOutline({p[0].x - h, p[0].y - h, 2 * h, 2 * h}, arcSegments(h, 360)),
                        ex[0].c);
        }
        return;
    }
    std::vector<Vec2> normals(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 d = normalized(p[i + 1] - p[i]);
        normals[i] = {-d.y, d.x};
    }
    // Offsets across the line at each point; the band between the two inner edges is one
    // piece (opaque when its colours are), the two fading edges another.
    std::vector<Vec2> across(n);
    std::vector<float> lens(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 m;
        float len = ex[i].h;
        if (i == 0) {
            m = normals[0];
        } else if (i == n - 1) {
            m = normals[n - 2];
        } else {
            m = normalized(normals[i - 1] + normals[i]);
            float k = dot(m, normals[i]);
            if (m.length() < 0.5f) m = normals[i], k = 1;  // a full turn back
            len = len / std::max(k, 0.5f);
        }
        across[i] = m;
        lens[i] = len;
    }
    int base = dl.beginGeometry(nullptr);
    for (size_t i = 0; i < n; ++i) {
        dl.vertex(p[i] + across[i] * lens[i], ex[i].c);
        dl.vertex(p[i] - across[i] * lens[i], ex[i].c);
    }
    // One half of every segment's quad first, then the other halves: SDL's software renderer
    // turns two consecutive triangles that make an upright one-colour rectangle into a filled
    // rectangle at whole pixels, which left a row out between the pieces of a vertical line.
    for (int half = 0; half < 2; ++half)
        for (size_t i = 0; i + 1 < n; ++i) {
            int a = base + static_cast<int>(2 * i), b = a + 2;
            if (half == 0)
                dl.triangle(a, b, b + 1);
            else
                dl.triangle(a, b + 1, a + 1);
        }
    base = dl.beginGeometry(nullptr);
    for (size_t i = 0; i < n; ++i) {
        SDL_Color c = ex[i].c, t = transparent(c);
        Vec2 m = across[i];
        float len = lens[i];
        dl.vertex(p[i] + m * (len + 1), t);
        dl.vertex(p[i] + m * len, c);
        dl.vertex(p[i] - m * len, c);
        dl.vertex(p[i] - m * (len + 1), t);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = base + static_cast<int>(4 * i), b = a + 4;
        for (int k : {0, 2}) {
            dl.triangle(a + k, b + k, b + k + 1);
            dl.triangle(a + k, b + k + 1, a + k + 1);
        }
    }
    if (roundCaps) {
        Vec2 d0 = normalized(p[0] - p[1]);
        cap(dl, p[0], normals[0], d0, ex[0].h, ex[0].c);
        Vec2 d1 = normalized(p[n - 1] - p[n - 2]);
        cap(dl, p[n - 1], normals[n - 2] * -1.f, d1, ex[n - 1].h, ex[n - 1].c);
    }
}

void quad(DrawList& dl, const Tex& tex, const Vec2 c[4], SDL_Color color) {
    // Nothing would show without a texture or with zero alpha, so no geometry is begun.
    if (!tex.texture || color.a == 0) return;
    int base = dl.beginGeometry(&tex);
    dl.vertex(c[0], color, {0, 0});
    dl.vertex(c[1], color, {1, 0});
    dl.vertex(c[2], color, {1, 1});
    dl.vertex(c[3], color, {0, 1});
    dl.triangle(base, base + 1, base + 2);
    dl.triangle(base, base + 2, base + 3);
}

}  // namespace pipoca::platform::tess
