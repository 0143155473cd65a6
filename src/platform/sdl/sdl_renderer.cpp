#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/tessellate.h"
#include "platform/ui.h"

namespace pipoca::platform {
namespace {
// The soft shadow under cards and pictures, in design units: light from above.
constexpr float kShadowDrop = 7;
constexpr float kShadowBlur = 18;
constexpr float kShadowAlpha = 0.22f;

bool underCanvas(const GameObject* o) {
    for (auto* p = o; p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}
bool nearlyZero(float v) {
    return std::fabs(v) < 1e-4f;
}
bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
Color mulAlpha(Color c, float a) {
    return c.withAlpha(c.a * a);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r)
    : renderer_(r),
      textures_(std::make_unique<TextureCache>(r)),
      text_(std::make_unique<TextCache>(*textures_)) {}

SdlRenderer::~SdlRenderer() {
    dropCache();
    text_.reset();
    textures_.reset();
}

Vec2 SdlRenderer::toPx(const Space& s, Vec3 p) const {
    Vec2 d = s.camera ? s.camera->worldToScreenPoint(p).xy() : p.xy();
    return lb_.toPixels(d);
}

void SdlRenderer::build(Engine& e, const Letterbox& lb) {
    lb_ = lb;
    list_.clear();
    alpha_.clear();

    Space canvas;
    Space world;
    if (Camera* cam = Camera::main()) {
        world.camera = cam;
        world.designPerUnit =
            cam->worldToScreenPoint({1, 0, 0}).x - cam->worldToScreenPoint({0, 0, 0}).x;
    }

    // The canvas area: the camera's clear colour, or a warm paper colour without a camera.
    Color bg = world.camera ? world.camera->backgroundColor : defaultBackground;
    tess::fillPolygon(
        list_,
        {lb_.toPixels({0, 0}), lb_.toPixels({kDesignWidth, 0}),
         lb_.toPixels({kDesignWidth, kDesignHeight}), lb_.toPixels({0, kDesignHeight})},
        toSdl(bg.withAlpha(1)), 0);

    std::vector<GameObject*> order;
    collectCanvasOrder(order);
    std::vector<int> orderOf(order.size(), 0);
    int current = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        GameObject* o = order[i];
        float a = 1;
        if (o->parent()) {
            auto it = alpha_.find(o->parent());
            a = it != alpha_.end() ? it->second : 1;
        }
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha();
        alpha_[o] = a;
        if (auto* c = o->getComponent<Canvas>()) {
            bool nested = false;
            for (auto* p = o->parent(); p; p = p->parent())
                if (p->getComponent<Canvas>()) nested = true;
            if (!nested) current = c->sortingOrder;
        }
        orderOf[i] = current;
    }
    auto canvasPass = [&](bool behind) {
        for (size_t i = 0; i < order.size(); ++i)
            if ((orderOf[i] < 0) == behind) drawObject(order[i], canvas, alpha_[order[i]], true);
    };

    canvasPass(true);

    // World-space renderers, by sorting order, then hierarchy order.
    struct WorldItem {
        int sort;
        size_t seq;
        GameObject* o;
    };
    std::vector<WorldItem> items;
    e.forEachObject([&](GameObject* o) {
        auto sortOf = [&]() -> std::optional<int> {
            if (auto* r = o->getComponent<SpriteRenderer>(); r && r->isActiveAndEnabled())
                return r->sortingOrder;
            if (auto* r = o->getComponent<LineRenderer>(); r && r->isActiveAndEnabled())
                return r->sortingOrder;
            if (auto* r = o->getComponent<TrailRenderer>(); r && r->isActiveAndEnabled())
                return r->sortingOrder;
            if (auto* r = o->getComponent<ParticleSystem>(); r && r->isActiveAndEnabled())
                return r->sortingOrder;
            return std::nullopt;
        };
        if (auto s = sortOf(); s && !underCanvas(o)) items.push_back({*s, items.size(), o});
    });
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.sort < b.sort; });
    for (auto& it : items) {
        float a = 1;
        for (auto* p = it.o; p; p = p->parent())
            if (auto* g = p->getComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha();
        drawObject(it.o, world, a, false);
    }

    canvasPass(false);

    list_.finish();
    for (auto it = laidOut_.begin(); it != laidOut_.end();)
        it = it->second.frame == frame_ ? std::next(it) : laidOut_.erase(it);
    ++frame_;
    uint64_t f = list_.fingerprint();
    f ^= (static_cast<uint64_t>(lb_.outW) << 32) ^ static_cast<uint64_t>(lb_.outH);
    fingerprint_ = f;
    text_->endFrame();
}

void SdlRenderer::dropCache() {
    if (cache_) SDL_DestroyTexture(cache_);
    cache_ = nullptr;
    cacheW_ = cacheH_ = 0;
    cachedHashes_.clear();
}

void SdlRenderer::clearTo(SDL_Renderer* r) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color bar = toSdl(barColor);
    SDL_SetRenderDrawColor(r, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(r);
}

void SdlRenderer::draw(bool partial) {
    const std::vector<uint64_t>& h = list_.pieceHashes();
    int n = list_.pieceCount();
    auto common = [&](const std::vector<uint64_t>& other) {
        int k = 0;
        while (k < n && k < static_cast<int>(other.size()) && h[k] == other[k]) ++k;
        return k;
    };
    SDL_Rect clip;
    lb_.area(clip.x, clip.y, clip.w, clip.h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    int from = 0;
    bool rebuilt = false;
    if (caching_) {
        if (cache_ && (cacheW_ != lb_.outW || cacheH_ != lb_.outH)) dropCache();
        int cached = static_cast<int>(cachedHashes_.size());
        int same = common(prevHashes_);
        bool reuse = cached > 0 && common(cachedHashes_) == cached;
        // The still part grew (an animation near the back ended): take it in once it holds.
        growFrames_ = reuse && same > cached ? growFrames_ + 1 : 0;
        if (!reuse || growFrames_ >= 3) {
            growFrames_ = 0;
            cachedHashes_.clear();
            if (same > 0 && !cache_) {
                cache_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, lb_.outW, lb_.outH);
                if (cache_) {
                    SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
                    cacheW_ = lb_.outW;
                    cacheH_ = lb_.outH;
                } else {
                    caching_ = false;  // no render targets here: draw everything every time
                }
            }
            if (same > 0 && cache_ && SDL_SetRenderTarget(renderer_, cache_) == 0) {
                clearTo(renderer_);
                SDL_RenderSetClipRect(renderer_, &clip);
                list_.submit(renderer_, 0, same);
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_SetRenderTarget(renderer_, nullptr);
                cachedHashes_.assign(h.begin(), h.begin() + same);
                rebuilt = true;
            }
        }
        from = static_cast<int>(cachedHashes_.size());
    }
    if (from > 0 && partial && !rebuilt && from == lastFrom_) {
        // The target still shows the last frame: restore and redraw only where the pieces
        // after the still part are now or were then.
        const auto& now = list_.pieceBounds();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        auto add = [&](const SDL_FRect& r) {
            if (r.w <= 0 && r.h <= 0) return;
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w);
            y1 = std::max(y1, r.y + r.h);
        };
        bool aligned = static_cast<int>(prevHashes_.size()) == n &&
                       prevBounds_.size() == static_cast<size_t>(n);
        for (int i = from; i < n; ++i)
            if (!aligned || h[i] != prevHashes_[i]) {
                add(now[i]);
                if (aligned) add(prevBounds_[i]);
            }
        if (!aligned)
            for (size_t i = from; i < prevBounds_.size(); ++i) add(prevBounds_[i]);
        SDL_Rect dirty{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                       static_cast<int>(std::ceil(x1 - x0)) + 5,
                       static_cast<int>(std::ceil(y1 - y0)) + 5};
        SDL_Rect area;
        if (x1 >= x0 && SDL_IntersectRect(&dirty, &clip, &area)) {
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_RenderCopy(renderer_, cache_, &area, &area);
            // Only what overlaps the changed area can change its pixels.
            SDL_FRect fa{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)};
            for (int i = from; i < n;) {
                int j = i;
                while (j < n && overlaps(now[j], fa)) ++j;
                if (j > i) list_.submit(renderer_, i, j);
                i = j + 1;
            }
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        prevHashes_ = h;
        prevBounds_ = list_.pieceBounds();
        return;
    }
    if (from > 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
    } else {
        clearTo(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    list_.submit(renderer_, from, n);
    SDL_RenderSetClipRect(renderer_, nullptr);
    prevHashes_ = h;
    prevBounds_ = list_.pieceBounds();
    lastFrom_ = from;
}

void SdlRenderer::drawObject(GameObject* o, const Space& s, float alpha, bool canvasPass) {
    if (alpha <= 0) return;
    if (canvasPass) {
        if (auto* img = o->getComponent<Image>(); img && img->isActiveAndEnabled())
            drawImage(o, *img, alpha);
        if (auto* t = o->getComponent<Text>(); t && t->isActiveAndEnabled()) drawText(o, *t, alpha);
    }
    if (auto* r = o->getComponent<SpriteRenderer>(); r && r->isActiveAndEnabled())
        drawSprite(*r, s, alpha);
    if (auto* r = o->getComponent<LineRenderer>(); r && r->isActiveAndEnabled())
        drawLine(*r, s, alpha);
    if (auto* r = o->getComponent<TrailRenderer>(); r && r->isActiveAndEnabled())
        drawTrail(*r, s, alpha);
    if (auto* r = o->getComponent<ParticleSystem>(); r && r->isActiveAndEnabled())
        drawParticles(*r, s, alpha);
}

void SdlRenderer::drawTexture(const Tex& tex, Vec2 tl, Vec2 br, const Affine& m, const Space& s,
                              SDL_Color c, bool snap) {
    if (c.a == 0) return;
    Vec2 p[4] = {toPx(s, m.apply({tl.x, tl.y, 0})), toPx(s, m.apply({br.x, tl.y, 0})),
                 toPx(s, m.apply({br.x, br.y, 0})), toPx(s, m.apply({tl.x, br.y, 0}))};
    bool upright = nearlyZero(m.b) && nearlyZero(m.c);
    if (upright) {
        float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
        float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
        float w = x1 - x0, h = y1 - y0;
        if (snap && std::fabs(w - tex.w) < 0.75f && std::fabs(h - tex.h) < 0.75f) {
            // Text at its own size: whole pixels keep it crisp.
            x0 = std::round(x0);
            y0 = std::round(y0);
            w = static_cast<float>(tex.w);
            h = static_cast<float>(tex.h);
        }
        list_.copy(tex, x0, y0, w, h, c, p[0].x > p[1].x, p[0].y > p[3].y);
        return;
    }
    tess::quad(list_, tex, p, c);
}

bool SdlRenderer::ImageKey::operator==(const ImageKey& o) const {
    return std::memcmp(this, &o, sizeof *this) == 0;
}

void SdlRenderer::drawImage(GameObject* o, const Image& img, float alpha) {
    // Everything the shape's triangles depend on; same key, same triangles.
    ImageKey k;
    std::memset(&k, 0, sizeof k);
    Rect r = o->localRect();
    Affine m = o->worldMatrix();
    const float vals[] = {r.x,
                          r.y,
                          r.w,
                          r.h,
                          m.a,
                          m.b,
                          m.c,
                          m.d,
                          m.tx,
                          m.ty,
                          img.color.r,
                          img.color.g,
                          img.color.b,
                          img.color.a,
                          img.gradientBottom.r,
                          img.gradientBottom.g,
                          img.gradientBottom.b,
                          img.gradientBottom.a,
                          img.outlineColor.r,
                          img.outlineColor.g,
                          img.outlineColor.b,
                          img.outlineColor.a,
                          img.cornerRadius,
                          img.outlineWidth,
                          alpha,
                          lb_.scale,
                          lb_.offX,
                          lb_.offY,
                          static_cast<float>(lb_.outW),
                          static_cast<float>(lb_.outH)};
    static_assert(sizeof vals / sizeof vals[0] <= sizeof k.v / sizeof k.v[0]);
    std::memcpy(k.v, vals, sizeof vals);
    k.sprite = img.sprite.get();
    k.shape = static_cast<int>(img.shape);
    k.flags = (img.useGradient ? 1 : 0) | (img.shadow ? 2 : 0) | (img.preserveAspect ? 4 : 0) |
              (img.sprite && img.sprite->missing ? 8 : 0);
    auto it = laidOut_.find(&img);
    if (it != laidOut_.end() && it->second.key == k) {
        it->second.frame = frame_;
        list_.replay(it->second.pieces);
        return;
    }
    DrawList::Mark mark = list_.mark();
    layOutImage(o, img, alpha);
    LaidOut& lo = laidOut_[&img];
    lo.key = k;
    lo.frame = frame_;
    list_.record(mark, lo.pieces);
}

void SdlRenderer::layOutImage(GameObject* o, const Image& img, float alpha) {
    Rect r = o->localRect();
    if (r.w <= 0 || r.h <= 0) return;
    Affine m = o->worldMatrix();
    Space cs;
    float det = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    float pxScale = lb_.scale * det;
    Color color = mulAlpha(img.color, alpha);
    Color bottom = mulAlpha(img.useGradient ? img.gradientBottom : img.color, alpha);

    if (img.shape == ImageShape::Sprite && img.sprite) {
        if (img.sprite->missing) return;
        int tw = 0, th = 0;
        if (!textures_->size(*img.sprite, tw, th)) return;
        Rect fit = r;
        if (img.preserveAspect && tw > 0 && th > 0) {
            float k = std::min(r.w / tw, r.h / th);
            fit = {r.x + (r.w - tw * k) / 2, r.y + (r.h - th * k) / 2, tw * k, th * k};
        }
        if (img.shadow) {
            float px = 0, py = 0;
            if (const Tex* sh = textures_->shadow(*img.sprite, px, py)) {
                Affine drop = m;
                drop.ty -= kShadowDrop;
                drawTexture(*sh, {fit.x - fit.w * px, fit.y + fit.h * (1 + py)},
                            {fit.x + fit.w * (1 + px), fit.y - fit.h * py}, drop, cs,
                            toSdl(Color(0, 0, 0, kShadowAlpha * 1.4f * color.a)), false);
            }
        }
        if (const Tex* t = textures_->sprite(*img.sprite, fit.w * pxScale, fit.h * pxScale))
            drawTexture(*t, {fit.x, fit.y + fit.h}, {fit.x + fit.w, fit.y}, m, cs, toSdl(color),
                        false);
        return;
    }

    // Shapes (a picture-less sprite image draws as its rectangle, tinted).
    auto outline = [&](Rect rr, float radius) {
        switch (img.shape) {
            case ImageShape::RoundedRect: {
                float rad = std::min(radius, std::min(rr.w, rr.h) / 2);
                return tess::roundedRectOutline(rr, rad, tess::arcSegments(rad * pxScale, 90));
            }
            case ImageShape::Ellipse:
                return tess::ellipseOutline(
                    rr, std::max(16, tess::arcSegments(std::max(rr.w, rr.h) / 2 * pxScale, 360)));
            default:
                return tess::rectOutline(rr);
        }
    };
    auto toPixels = [&](const std::vector<Vec2>& local) {
        std::vector<Vec2> out;
        out.reserve(local.size());
        for (Vec2 v : local) out.push_back(lb_.toPixels(m.apply({v.x, v.y, 0}).xy()));
        return out;
    };
    auto colorsFor = [&](const std::vector<Vec2>& local) {
        std::vector<SDL_Color> out;
        out.reserve(local.size());
        for (Vec2 v : local) out.push_back(toSdl(lerp(bottom, color, clamp01((v.y - r.y) / r.h))));
        return out;
    };

    std::vector<Vec2> outer = outline(r, img.cornerRadius);
    std::vector<Vec2> outerPx = toPixels(outer);
    if (img.shadow) {
        std::vector<Vec2> sh = outerPx;
        float drop = kShadowDrop * lb_.scale;
        for (auto& v : sh) v.y += drop;
        float a = kShadowAlpha * std::max(color.a, bottom.a);
        tess::fillPolygon(list_, sh, toSdl(Color(0, 0, 0, a)), kShadowBlur * lb_.scale);
    }
    float ow = std::min(img.outlineWidth, std::min(r.w, r.h) / 2);
    if (ow > 0) {
        Rect in{r.x + ow, r.y + ow, r.w - 2 * ow, r.h - 2 * ow};
        // Same vertex count inside and out, so the band pairs them up.
        std::vector<Vec2> inner;
        if (img.shape == ImageShape::RoundedRect) {
            float rad = std::min(img.cornerRadius, std::min(r.w, r.h) / 2);
            int seg = tess::arcSegments(rad * pxScale, 90);
            outer = tess::roundedRectOutline(r, std::max(rad, 0.01f), seg);
            inner = tess::roundedRectOutline(in, std::max(rad - ow, 0.01f), seg);
        } else if (img.shape == ImageShape::Ellipse) {
            inner = tess::ellipseOutline(in, static_cast<int>(outer.size()));
        } else {
            inner = tess::rectOutline(in);
        }
        if (color.a > 0 || bottom.a > 0)
            tess::fillPolygon(list_, toPixels(inner), colorsFor(inner));
        tess::ring(list_, toPixels(outer), toPixels(inner),
                   toSdl(mulAlpha(img.outlineColor, alpha)));
    } else if (color.a > 0 || bottom.a > 0) {
        tess::fillPolygon(list_, outerPx, colorsFor(outer));
    }
}

void SdlRenderer::drawText(GameObject* o, const Text& t, float alpha) {
    if (t.text.empty()) return;
    Rect r = o->localRect();
    int px = static_cast<int>(std::lround(t.fontSize * lb_.scale));
    if (px < 2) return;
    px = std::min(px, 600);
    int opx = t.outlineWidth > 0
                  ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * lb_.scale)))
                  : 0;
    int wrapPx = t.wrap && r.w > 0 ? static_cast<int>(std::lround(r.w * lb_.scale)) : 0;
    const TextLayers* l = text_->get(t.text, t.font, px, opx, wrapPx, t.align);
    if (!l) return;
    float W = l->w / lb_.scale, H = l->h / lb_.scale, pad = l->pad / lb_.scale;
    float cw = W - 2 * pad, ch = H - 2 * pad;
    float x0 = t.align == TextAlign::Left    ? r.x
               : t.align == TextAlign::Right ? r.x + r.w - cw
                                             : r.x + (r.w - cw) / 2;
    float top = t.valign == TextVAlign::Top      ? r.y + r.h
                : t.valign == TextVAlign::Bottom ? r.y + ch
                                                 : r.y + (r.h + ch) / 2;
    Vec2 tl{x0 - pad, top + pad}, br{x0 - pad + W, top + pad - H};
    Affine m = o->worldMatrix();
    Space cs;
    if (l->outline.texture && t.outlineColor.a > 0)
        drawTexture(l->outline, tl, br, m, cs, toSdl(mulAlpha(t.outlineColor, alpha)), true);
    if (l->fill.texture) drawTexture(l->fill, tl, br, m, cs, toSdl(mulAlpha(t.color, alpha)), true);
    if (l->emoji.texture)
        drawTexture(l->emoji, tl, br, m, cs, toSdl(Color(1, 1, 1, t.color.a * alpha)), true);
}

void SdlRenderer::drawSprite(const SpriteRenderer& r, const Space& s, float alpha) {
    if (!r.sprite || r.sprite->missing) return;
    Affine m = r.gameObject()->worldMatrix();
    float k = pxPerUnit(s) * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const Tex* t = textures_->sprite(*r.sprite, r.size.x * k, r.size.y * k);
    if (!t) return;
    Vec2 half = r.size / 2;
    drawTexture(*t, {-half.x, half.y}, {half.x, -half.y}, m, s, toSdl(mulAlpha(r.color, alpha)),
                false);
}

void SdlRenderer::drawLine(const LineRenderer& r, const Space& s, float alpha) {
    if (r.positions.empty()) return;
    Affine m = r.gameObject()->worldMatrix();
    std::vector<Vec2> pts;
    std::vector<float> lengths{0};
    for (size_t i = 0; i < r.positions.size(); ++i) {
        Vec3 w = r.useWorldSpace ? r.positions[i] : m.apply(r.positions[i]);
        pts.push_back(toPx(s, w));
        if (i > 0) lengths.push_back(lengths.back() + (pts[i] - pts[i - 1]).length());
    }
    float total = lengths.back();
    std::vector<float> hw;
    std::vector<SDL_Color> cols;
    for (size_t i = 0; i < pts.size(); ++i) {
        float f = total > 0 ? lengths[i] / total : 0;
        hw.push_back(lerp(r.startWidth, r.endWidth, f) * pxPerUnit(s) / 2);
        cols.push_back(toSdl(mulAlpha(lerp(r.startColor, r.endColor, f), alpha)));
    }
    tess::polyline(list_, pts, hw, cols, r.roundCaps);
}

void SdlRenderer::drawTrail(const TrailRenderer& r, const Space& s, float alpha) {
    const auto& points = r.points();
    if (points.empty() || r.time <= 0) return;
    double now = Engine::get().time();
    std::vector<Vec2> pts;
    std::vector<float> hw;
    std::vector<SDL_Color> cols;
    // Newest first: the head has the start width and colour.
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        float f = clamp01(static_cast<float>((now - it->time) / r.time));
        pts.push_back(toPx(s, it->position));
        hw.push_back(lerp(r.startWidth, r.endWidth, f) * pxPerUnit(s) / 2);
        cols.push_back(toSdl(mulAlpha(lerp(r.startColor, r.endColor, f), alpha)));
    }
    tess::polyline(list_, pts, hw, cols, true);
}

void SdlRenderer::drawParticles(const ParticleSystem& ps, const Space& s, float alpha) {
    for (const auto& p : ps.particles()) {
        float t = p.life > 0 ? clamp01(p.age / p.life) : 1;
        float size = lerp(ps.startSize, ps.endSize, t) * pxPerUnit(s);
        if (size < 0.5f) continue;
        // Full strength for most of the life, then a quick fade.
        float fade = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
        Color c = mulAlpha(p.color, alpha * fade);
        Vec2 centre = toPx(s, p.position);
        switch (ps.shape) {
            case ParticleShape::Circle:
                tess::fillPolygon(
                    list_,
                    tess::ellipseOutline({centre.x - size / 2, centre.y - size / 2, size, size},
                                         std::max(8, tess::arcSegments(size / 2, 360))),
                    toSdl(c));
                break;
            case ParticleShape::Star:
                // Pixel space has y down, so the angle turns the other way.
                tess::fillPolygon(list_,
                                  tess::starOutline(centre, size / 2, size * 0.21f, -p.rotation),
                                  toSdl(c));
                break;
            case ParticleShape::Sprite: {
                if (!ps.sprite || ps.sprite->missing) break;
                const Tex* tex = textures_->sprite(*ps.sprite, size, size);
                if (!tex) break;
                float rad = -p.rotation * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
                Vec2 corners[4];
                const Vec2 local[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int i = 0; i < 4; ++i) {
                    Vec2 v = local[i] * (size / 2);
                    corners[i] = centre + Vec2{v.x * cs - v.y * sn, v.x * sn + v.y * cs};
                }
                tess::quad(list_, *tex, corners, toSdl(c));
                break;
            }
        }
    }
}

}  // namespace pipoca::platform
