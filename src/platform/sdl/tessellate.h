// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shapes, lines and quads as triangles in pixel space. Edges get a thin rim that fades to
// transparent, so shapes look smooth on every renderer, the software one included.

#include <vector>

#include "platform/math.h"
#include "platform/sdl/draw_list.h"

namespace pipoca::platform::tess {

// Outlines in the shape's own space, counter-clockwise with y up.
std::vector<Vec2> rectOutline(Rect r);
std::vector<Vec2> roundedRectOutline(Rect r, float radius, int segmentsPerCorner);
std::vector<Vec2> ellipseOutline(Rect r, int segments);
std::vector<Vec2> starOutline(Vec2 centre, float outerRadius, float innerRadius, float degrees,
                              int points = 5);
// Segments that keep a curve of this radius (in pixels) smooth without wasting triangles.
int arcSegments(float radiusPixels, float sweepDegrees);

// A star-shaped polygon (convex ones included) filled from its centre. `feather` is the width
// of the fading rim in pixels: 1 for a crisp edge, larger for a soft shadow.
void fillPolygon(DrawList& dl, const std::vector<Vec2>& pts, const std::vector<SDL_Color>& colors,
                 float feather = 1);
void fillPolygon(DrawList& dl, const std::vector<Vec2>& pts, SDL_Color color, float feather = 1);
// A filled shape with an outline band between `outer` and `inner` (same vertex count):
// fill, a one-pixel blend from fill to outline colour, the band, and a fading outer edge,
// none of them overlapping.
void fillOutlined(DrawList& dl, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                  const std::vector<SDL_Color>& fillColors, SDL_Color outline);
// A path with a half width and a colour per point, mitred joins, optional round caps.
void polyline(DrawList& dl, const std::vector<Vec2>& pts, const std::vector<float>& halfWidths,
              const std::vector<SDL_Color>& colors, bool roundCaps);
// A textured quad: corners top-left, top-right, bottom-right, bottom-left of the picture.
void quad(DrawList& dl, const Tex& tex, const Vec2 corners[4], SDL_Color color);

}  // namespace pipoca::platform::tess
