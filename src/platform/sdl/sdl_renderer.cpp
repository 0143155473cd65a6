// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/shapes.h"
#include "platform/sdl/tessellate.h"
#include "platform/ui.h"

namespace pipoca::platform {
namespace {
// The soft shadow under cards and pictures, in design units: light from above.
constexpr float kShadowDrop = 7;
constexpr float kShadowBlur = 18;
constexpr float kShadowAlpha = 0.22f;
// Cache sizes in screens of pixels (3.7 MB at 1280 x 720).
constexpr size_t kPictureScreens = 3, kShapeScreens = 3, kTextScreens = 1;
constexpr size_t kMinCacheBytes = size_t{8} << 20;

// Used on the off-diagonal terms of a matrix: both near zero means no rotation or skew, though the
// axes may still be mirrored.
bool nearlyZero(float v) {
    return std::fabs(v) < 1e-4f;
}
Color mulAlpha(Color c, float a) {
    return c.withAlpha(c.a * a);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r)
    : renderer_(r),
      textures_(std::make_unique<TextureCache>(r)),
      text_(std::make_unique<TextCache>(*textures_)),
      shapes_(std::make_unique<ShapeTextures>(r, *textures_)) {
    SDL_RendererInfo info;
    software_ = r && SDL_GetRendererInfo(r, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
}

SdlRenderer::~SdlRenderer() {
    dropCache();
    for (auto& [root, f] : fades_) textures_->release(f.tex);
    fades_.clear();
    for (auto& [root, l] : layers_) dropLayer(l);
    layers_.clear();
    stretch_.drop();
    laidOut_.clear();
    ink_.clear();
    shapes_.reset();
    text_.reset();
    textures_.reset();
}

// Without a camera, p is already in design units and its z is ignored.
Vec2 SdlRenderer::toPx(const Space& s, Vec3 p) const {
    Vec2 d = s.camera ? s.camera->worldToScreenPoint(p).xy() : p.xy();
    return lb_.toPixels(d);
}

void SdlRenderer::build(Engine& e, const Letterbox& lb) {
    lb_ = lb;
    // What no frame draws any more is kept up to a few screens' worth of pixels, whatever
    // the window's size: a scene's own pictures, shapes and labels stay (what the last frame
    // drew is never dropped), and what it stopped showing goes first.
    int cx = 0, cy = 0, cw = 0, ch = 0;
    lb_.area(cx, cy, cw, ch);  // the canvas, not the bars beside it
    size_t screen = static_cast<size_t>(cw) * ch * 4;
    textures_->setMaxBytes(std::max(kPictureScreens * screen, kMinCacheBytes));
    shapes_->setMaxBytes(std::max(kShapeScreens * screen, kMinCacheBytes));
    text_->setMaxBytes(std::max(kTextScreens * screen, kMinCacheBytes / 2));
    list_.clear();
    flatFades_ = 0;
    layersDrawn_ = 0;
    // A new scene: what the old one drew goes before the new one is drawn, so the two are
    // never held at once (the few things both show are simply made again).
    bool sceneChanged = e.loadCount() != loads_;
    if (sceneChanged && loads_ >= 0) {
        laidOut_.clear();
        ink_.clear();
        for (auto& [root, f] : fades_) textures_->release(f.tex);
        fades_.clear();
        for (auto& [root, l] : layers_) dropLayer(l);
        layers_.clear();
        shapes_->dropAll();
        text_->dropLabels();
        textures_->dropAll();
        stretch_.drop();
        sdlmem::releaseKept();
#ifdef __GLIBC__
        // What the old scene freed is scattered in holes of the heap: its pages go back to
        // the system now, not only the heap's tail, so one scene's peak is not the next one's.
        malloc_trim(0);
#endif
    }
    loads_ = e.loadCount();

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

    // One walk over the objects, in hierarchy order: each outermost canvas collects its
    // subtree (drawn by sorting order, ties in hierarchy order, as collectCanvasOrder does),
    // everything outside canvases is a candidate for the world pass.
    canvases_.clear();
    world_.clear();
    auto visitRoots = [&](Scene* scene) {
        if (!scene) return;
        for (size_t i = 0; i < scene->roots().size(); ++i) visit(scene->roots()[i], -1, false, 1);
    };
    visitRoots(e.activeScene());
    visitRoots(e.persistentScene());
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const CanvasRoot& a, const CanvasRoot& b) { return a.order < b.order; });
    auto canvasPass = [&](bool behind) {
        for (const CanvasRoot& c : canvases_)
            if ((c.order < 0) != behind)
                continue;
            else if (c.fade < 1)
                drawFaded(c, canvas);
            else
                drawRange(c, 0, static_cast<int>(c.items.size()), 1, canvas);
    };

    canvasPass(true);
    std::stable_sort(world_.begin(), world_.end(),
                     [](const Item& a, const Item& b) { return a.sort < b.sort; });
    for (const Item& it : world_) drawItem(it, world, false);
    canvasPass(false);

    list_.finish();
    for (auto it = laidOut_.begin(); it != laidOut_.end();)
        it = it->second.frame == frame_ ? std::next(it) : laidOut_.erase(it);
    for (auto it = ink_.begin(); it != ink_.end();)
        it = it->second.frame == frame_ ? std::next(it) : ink_.erase(it);
    for (auto it = fades_.begin(); it != fades_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        textures_->release(it->second.tex);
        it = fades_.erase(it);
    }
    endLayers();
    ++frame_;
    shapes_->endFrame(sceneChanged);
    textures_->endFrame(sceneChanged);
    uint64_t f = list_.fingerprint();
    f ^= (static_cast<uint64_t>(lb_.outW) << 32) ^ static_cast<uint64_t>(lb_.outH);
    fingerprint_ = f;
    text_->endFrame(sceneChanged);
}

// Returns a set of bits, as a class may match more than one kind. Classes that match none are
// stored as 0, so they skip the casts next time too.
SdlRenderer::Kinds SdlRenderer::kindsOf(const Component* c) {
    // dynamic_cast once per concrete class, not once per component per frame.
    const std::type_info* t = &typeid(*c);
    auto it = kinds_.find(t);
    if (it != kinds_.end()) return it->second;
    Kinds k = 0;
    if (dynamic_cast<const Image*>(c)) k |= kImage;
    if (dynamic_cast<const Text*>(c)) k |= kText;
    if (dynamic_cast<const SpriteRenderer*>(c)) k |= kSprite;
    if (dynamic_cast<const LineRenderer*>(c)) k |= kLine;
    if (dynamic_cast<const TrailRenderer*>(c)) k |= kTrail;
    if (dynamic_cast<const ParticleSystem*>(c)) k |= kParticles;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= kGroup;
    if (dynamic_cast<const Canvas*>(c)) k |= kCanvas;
    kinds_[t] = k;
    return k;
}

SdlRenderer::Summary SdlRenderer::visit(GameObject* o, int canvas, bool underCanvas, float alpha) {
    Summary sum;
    if (o->isDestroyed() || !o->activeSelf()) return sum;
    sum.visited = true;
    Item it;
    it.o = o;
    const Canvas* cv = nullptr;
    const CanvasGroup* group = nullptr;
    bool worldDrawable = false;
    for (const auto& up : o->components()) {
        Component* c = up.get();
        Kinds k = kindsOf(c);
        if (!k) continue;
        // The first of each kind, as getComponent would find it.
        if ((k & kCanvas) && !cv) cv = static_cast<const Canvas*>(c);
        if ((k & kGroup) && !group) group = static_cast<const CanvasGroup*>(c);
        if ((k & kImage) && !it.image) it.image = static_cast<const Image*>(c);
        if ((k & kText) && !it.text) it.text = static_cast<const Text*>(c);
        auto take = [&](auto*& slot, auto* comp) {
            if (slot) return;
            slot = comp;
            if (comp->isActiveAndEnabled()) {
                if (!worldDrawable) it.sort = comp->sortingOrder;
                worldDrawable = true;
            }
        };
        if (k & kSprite) take(it.sprite, static_cast<const SpriteRenderer*>(c));
        if (k & kLine) take(it.line, static_cast<const LineRenderer*>(c));
        if (k & kTrail) take(it.trail, static_cast<const TrailRenderer*>(c));
        if (k & kParticles) take(it.particles, static_cast<const ParticleSystem*>(c));
    }
    float own = group && group->enabled() ? group->alpha() : 1;
    // A whole canvas fading (only SDL's software renderer blends a tinted copy slowly).
    bool fades = software_ && cv && !underCanvas && cv->enabled() && own > 0 && own < 1;
    if (!fades) alpha *= own;
    it.alpha = alpha;
    if (cv && !underCanvas) {
        underCanvas = true;
        if (cv->enabled()) {
            canvas = static_cast<int>(canvases_.size());
            canvases_.push_back({cv->sortingOrder, {}, fades ? own : 1, o});
        }
    }
    int index = -1;
    if (canvas >= 0) {
        index = static_cast<int>(canvases_[canvas].items.size());
        canvases_[canvas].items.push_back(it);
    } else if (!underCanvas && worldDrawable) {
        world_.push_back(it);
    }
    // Only the software renderer draws moving subtrees from layers, and only on canvases.
    bool summarise = index >= 0 && software_ && useLayers;
    if (!summarise) {
        for (size_t i = 0; i < o->children().size(); ++i)
            visit(o->children()[i], canvas, underCanvas, alpha);
        if (index >= 0) {
            Item& me = canvases_[canvas].items[static_cast<size_t>(index)];
            me.end = me.layerEnd = static_cast<int>(canvases_[canvas].items.size());
        }
        return sum;
    }
    // The subtree's summary, and the same as it stands before the labels that close it.
    bool pictures =
        (it.image && it.image->isActiveAndEnabled()) || (it.text && it.text->isActiveAndEnabled());
    sum.inputs = inputsOf(o, own);
    uint64_t look = lookOf(it);
    sum.drawn = pictures ? 1 : 0;
    sum.composable = !it.sprite && !it.line && !it.trail && !it.particles;
    Summary upTo = sum;  // the children up to the last that is not a lone label
    upTo.content = sum.content = look;
    int layerEnd = index + 1;
    bool anyChild = false;
    auto mix = [](uint64_t h, uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h * 0xff51afd7ed558ccdull;
    };
    for (size_t i = 0; i < o->children().size(); ++i) {
        GameObject* child = o->children()[i];
        Summary k = visit(child, canvas, underCanvas, alpha);
        if (!k.visited) continue;
        anyChild = true;
        const RectTransformData* cr = child->rectOrNull();
        bool follows = cr && cr->sizeDelta.x == 0 && cr->sizeDelta.y == 0 &&
                       cr->anchoredPosition.x == 0 && cr->anchoredPosition.y == 0 && !k.leafText &&
                       k.proportional;
        sum.content = mix(mix(sum.content, k.inputs), k.content);
        sum.drawn += k.drawn;
        sum.composable = sum.composable && k.composable;
        sum.proportional = sum.proportional && follows;
        if (k.leafText) continue;
        upTo = sum;
        layerEnd = static_cast<int>(canvases_[canvas].items.size());
    }
    sum.leafText =
        !anyChild && it.text && it.text->isActiveAndEnabled() && !it.image && sum.composable;
    Item& me = canvases_[canvas].items[static_cast<size_t>(index)];
    me.end = static_cast<int>(canvases_[canvas].items.size());
    me.layerEnd = layerEnd;
    me.content = upTo.content;
    me.drawn = upTo.drawn;
    me.composable = upTo.composable;
    me.proportional = upTo.proportional;
    return sum;
}

// Images and texts are drawn in the canvas pass only, the other kinds in either pass. An object's
// text comes after its image and so lies on top of it.
void SdlRenderer::drawItem(const Item& it, const Space& s, bool canvasPass) {
    if (it.alpha <= 0) return;
    GameObject* o = it.o;
    float alpha = it.alpha;
    if (canvasPass) {
        if (it.image && it.image->isActiveAndEnabled()) drawImage(o, *it.image, alpha);
        if (it.text && it.text->isActiveAndEnabled()) drawText(o, *it.text, alpha);
    }
    if (it.sprite && it.sprite->isActiveAndEnabled()) drawSprite(*it.sprite, s, alpha);
    if (it.line && it.line->isActiveAndEnabled()) drawLine(*it.line, s, alpha);
    if (it.trail && it.trail->isActiveAndEnabled()) drawTrail(*it.trail, s, alpha);
    if (it.particles && it.particles->isActiveAndEnabled()) drawParticles(*it.particles, s, alpha);
}

// tl and br are local corners with y pointing up, so tl has the larger y. The four points run top
// left, top right, bottom right, bottom left, an order the mirror tests below depend on.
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
        // A text image 100 pixels wide that would land 100.4 wide is drawn at exactly 100; a
        // larger difference means the text is really scaled, so it is left alone.
        if (snap && std::fabs(w - tex.w) < 0.75f && std::fabs(h - tex.h) < 0.75f) {
            // Text at its own size: whole pixels keep it crisp.
            x0 = std::round(x0);
            y0 = std::round(y0);
            w = static_cast<float>(tex.w);
            h = static_cast<float>(tex.h);
        }
        // Width and height are positive after min and max, so mirroring is passed on as two flags.
        // A half turn also comes this way, with both set.
        list_.copy(tex, x0, y0, w, h, c, p[0].x > p[1].x, p[0].y > p[3].y);
        return;
    }
    tess::quad(list_, tex, p, c);
}

// Compares raw bytes, including the unused tail of v, so a key has to be zeroed before it is
// filled; otherwise equal images could differ.
bool SdlRenderer::ImageKey::operator==(const ImageKey& o) const {
    return std::memcmp(this, &o, sizeof *this) == 0;
}

// Tests the pixel bounding box of all four corners, since rotation can make any of them the
// outermost. A tilted rect may be kept although it misses the area, but one that reaches into it
// is not dropped.
bool SdlRenderer::outOfView(const Rect& r, const Affine& m, float marginPx) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        Vec2 p = lb_.toPixels(m.apply({c.x, c.y, 0}).xy());
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    int ax = 0, ay = 0, aw = 0, ah = 0;
    lb_.area(ax, ay, aw, ah);
    return x1 + marginPx < ax || x0 - marginPx > ax + aw || y1 + marginPx < ay ||
           y0 - marginPx > ay + ah;
}

void SdlRenderer::drawImage(GameObject* o, const Image& img, float alpha) {
    Rect r = o->localRect();
    Affine m = o->worldMatrix();
    // Off the canvas (a menu's other sections, a card waiting to slide in): drawing it would
    // only make textures that nobody sees.
    float det = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!composing_ &&
        outOfView(r, m, (kShadowBlur + kShadowDrop + 4) * lb_.scale * std::max(1.f, det) + 4))
        return;
    // Everything the shape's triangles depend on; same key, same triangles.
    ImageKey k;
    std::memset(&k, 0, sizeof k);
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
    LaidOut& lo = laidOut_[&img];
    lo.frame = frame_;
    if (lo.hasKey && lo.key == k && !lo.changing) {
        lo.pieces.forEachTexture([this](uint64_t id) {
            shapes_->touch(id);
            textures_->touch(id);
        });
        list_.replay(lo.pieces);
        return;
    }
    DrawList::Mark mark = list_.mark();
    lo.changing = false;
    layOutImage(o, img, alpha, lo);
    lo.key = k;
    lo.hasKey = true;
    list_.record(mark, lo.pieces);
}

void SdlRenderer::layOutImage(GameObject* o, const Image& img, float alpha, LaidOut& layout) {
    Rect r = o->localRect();
    if (r.w <= 0 || r.h <= 0) return;
    Affine m = o->worldMatrix();
    Space cs;
    float det = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    float pxScale = lb_.scale * det;
    Color color = mulAlpha(img.color, alpha);

    if (img.shape == ImageShape::Sprite && img.sprite) {
        if (img.sprite->missing) return;
        int tw = 0, th = 0;
        if (!textures_->size(*img.sprite, tw, th)) return;
        Rect fit = r;
        if (img.preserveAspect && tw > 0 && th > 0) {
            float k = std::min(r.w / tw, r.h / th);
            fit = {r.x + (r.w - tw * k) / 2, r.y + (r.h - th * k) / 2, tw * k, th * k};
        }
        // Upright and as large as last time (a card that slides): the picture made at the size
        // it is drawn, copied unscaled at whole pixels.
        float wpx = fit.w * m.a * lb_.scale, hpx = fit.h * m.d * lb_.scale;
        bool upright = nearlyZero(m.b) && nearlyZero(m.c) && m.a > 0 && m.d > 0;
        bool still =
            upright && (!layout.hasSprite || (layout.spriteW == wpx && layout.spriteH == hpx));
        if (upright && !still) layout.changing = true;
        layout.hasSprite = upright;
        layout.spriteW = wpx;
        layout.spriteH = hpx;
        if (img.shadow) {
            float px = 0, py = 0;
            if (const Tex* sh = textures_->shadow(*img.sprite, px, py)) {
                Affine drop = m;
                drop.ty -= kShadowDrop;
                Vec2 stl{fit.x - fit.w * px, fit.y + fit.h * (1 + py)};
                Vec2 sbr{fit.x + fit.w * (1 + px), fit.y - fit.h * py};
                const Tex* exactShadow = nullptr;
                Vec2 a = toPx(cs, drop.apply({stl.x, stl.y, 0})),
                     b = toPx(cs, drop.apply({sbr.x, sbr.y, 0}));
                if (still)
                    exactShadow = textures_->shadowExact(
                        *img.sprite, static_cast<int>(std::lround(b.x - a.x)),
                        static_cast<int>(std::lround(b.y - a.y)),
                        toSdl(Color(0, 0, 0, kShadowAlpha * 1.4f)).a);
                if (exactShadow)
                    list_.copy(*exactShadow, std::round(a.x), std::round(a.y),
                               static_cast<float>(exactShadow->w),
                               static_cast<float>(exactShadow->h), toSdl(Color(1, 1, 1, color.a)));
                else
                    drawTexture(*sh, stl, sbr, drop, cs,
                                toSdl(Color(0, 0, 0, kShadowAlpha * 1.4f * color.a)), false);
            }
        }
        const Tex* t = nullptr;
        if (still)
            t = textures_->exact(*img.sprite, static_cast<int>(std::lround(wpx)),
                                 static_cast<int>(std::lround(hpx)));
        if (t) {
            Vec2 tl = lb_.toPixels(m.apply({fit.x, fit.y + fit.h, 0}).xy());
            list_.copy(*t, std::round(tl.x + (wpx - t->w) / 2), std::round(tl.y + (hpx - t->h) / 2),
                       static_cast<float>(t->w), static_cast<float>(t->h), toSdl(color));
        } else if ((t = textures_->sprite(*img.sprite, fit.w * pxScale, fit.h * pxScale))) {
            drawTexture(*t, {fit.x, fit.y + fit.h}, {fit.x + fit.w, fit.y}, m, cs, toSdl(color),
                        false);
        }
        return;
    }

    // Shapes (a picture-less sprite image draws as its rectangle, tinted). Colours go in at
    // full strength and the groups' alpha on top, so a fading card keeps its texture.
    ShapeStyle style;
    style.shape = img.shape == ImageShape::Sprite ? ImageShape::Rect : img.shape;
    style.rect = r;
    style.radius = img.cornerRadius;
    style.outline = img.outlineWidth;
    style.top = img.color;
    style.bottom = img.useGradient ? img.gradientBottom : img.color;
    style.outlineColor = img.outlineColor;
    const float s = lb_.scale;
    PixelMap map;
    map.toPx = {s * m.a,
                -s * m.b,
                s * m.c,
                -s * m.d,
                lb_.offX + s * m.tx,
                lb_.offY + s * (kDesignHeight - m.ty)};
    map.pxPerUnit = pxScale;
    float shadowA = kShadowAlpha * std::max(style.top.a, style.bottom.a);
    float drop = kShadowDrop * s, blur = kShadowBlur * s;
    bool upright = nearlyZero(m.b) && nearlyZero(m.c) && m.a > 0 && m.d > 0;

    if (!upright) {
        if (placeTurned(img, style, m, map, alpha, shadowA, blur, drop, layout)) return;
        ShapeStyle faded = style;
        faded.top = mulAlpha(style.top, alpha);
        faded.bottom = mulAlpha(style.bottom, alpha);
        faded.outlineColor = mulAlpha(style.outlineColor, alpha);
        if (img.shadow)
            tessellateShadow(list_, faded, map, drop, blur, toSdl(Color(0, 0, 0, shadowA * alpha)));
        tessellateShape(list_, faded, map);
        return;
    }

    // Upright: one texture per look and pixel size, drawn at whole pixels wherever it goes.
    ShapeTextures::Key shapeKey = shapeKeyOf(style, s * m.a, s * m.d);
    ShapeTextures::Key shadowKey = shadowKeyOf(shapeKey, blur, shadowA);
    Vec2 topLeft = map.apply({r.x, r.y + r.h});
    float wpx = r.w * m.a * s, hpx = r.h * m.d * s;
    // Inside a texture the shape's top-left corner sits `margin` pixels in from the corner.
    auto inTexture = [&](float margin) {
        PixelMap t = map;
        t.toPx.tx = margin - s * m.a * r.x;
        t.toPx.ty = margin + s * m.d * (r.y + r.h);
        return t;
    };
    // A texture per look and size: made the first time a shape shows, and whenever it holds
    // still. While only its size changes (a scale tween) the last texture of that look is
    // stretched; while anything else changes it is drawn as triangles.
    SDL_Color mod{255, 255, 255, static_cast<Uint8>(clamp01(alpha) * 255.f + 0.5f)};
    // A shape that only grows or shrinks along its length (a level match line) is drawn from
    // a layer of its own, with its straight edges broken at fixed places (see GrowLayer).
    ShapeStyle cut = style;
    cut.splitEvery = GrowLayer::kSplit;
    bool layered = false;
    const float endPx = (std::min(style.radius, r.h / 2) + GrowLayer::kSplit) * s * m.a;
    // A faded frame with nothing inside (a pulsing glow ring) blends only its band.
    bool hollow = style.top.a <= 0 && style.bottom.a <= 0 && style.outline > 0 && mod.a < 255;
    auto place = [&](const ShapeTextures::Key& key, ShapeTextures::Key& last, bool& hadLast,
                     float margin, float dropPx, bool band, SDL_Color edge, const SDL_Rect& hole,
                     std::unique_ptr<GrowLayer>& grow,
                     const std::function<void(DrawList&, const PixelMap&)>& draw) {
        ShapeTextures::Key longer = last;
        longer.v[1] = key.v[1];  // its width
        const bool lengthOnly = hadLast && !(last == key) && longer == key;
        if (lengthOnly && !growLayers_ && shapes_->makesTextures()) {
            // Without layers (a test's reference): drawn whole, as its layer draws it, into a
            // texture for this frame.
            last = key;
            layout.changing = true;
            int w = static_cast<int>(std::ceil(wpx + 2 * margin)) + 1;
            int h = static_cast<int>(std::ceil(hpx + 2 * margin)) + 1;
            PixelMap tm = inTexture(margin);
            layered = true;
            const Tex* t = shapes_->makeOnce(
                w, h, [&](DrawList& dl) { draw(dl, tm); }, edge);
            layered = false;
            if (!t) return false;
            list_.copy(*t, std::round(topLeft.x - margin), std::round(topLeft.y + dropPx - margin),
                       static_cast<float>(t->w), static_cast<float>(t->h), mod);
            return true;
        }
        if ((lengthOnly || grow) && growLayers_ && shapes_->makesTextures()) {
            last = key;
            if (!grow) grow = std::make_unique<GrowLayer>(renderer_);
            ShapeTextures::Key layerKey = key;
            layerKey.v[0] |= 1 << 10;  // broken edges
            // At whole pixels, as an upright shape's texture is placed.
            PixelMap snapped = map;
            snapped.toPx.tx += std::round(topLeft.x) - topLeft.x;
            snapped.toPx.ty += std::round(topLeft.y) - topLeft.y;
            layered = true;
            bool ok = grow->update({layerKey, snapped, r, margin, endPx, edge}, draw);
            layered = false;
            if (ok) {
                grow->place(list_, dropPx, mod);
                return true;
            }
            grow.reset();
        }
        const Tex* t = shapes_->find(key);
        bool still = !hadLast || last == key;
        // Only its size or scale changed since last time (a pop-in, a zoom), not its look.
        for (int slot : ShapeTextures::sizeSlots) last.v[slot] = key.v[slot];
        bool resized = !still && hadLast && last == key;
        last = key;
        hadLast = true;
        if (!still) layout.changing = true;
        float kx = 1, ky = 1;
        if (!t && !still) {
            float bw = 0, bh = 0;
            t = shapes_->findLook(key, bw, bh);
            if (t && bw > 0 && bh > 0) {
                kx = wpx / bw;
                ky = hpx / bh;
                if (kx < 0.2f || kx > 5 || ky < 0.2f || ky > 5) t = nullptr;
            }
        }
        if (!t && resized) {
            // First seen while it grows (a pop-in): a texture of it at its own scale, which is
            // where a pop-in ends, so the frames on the way stretch one texture.
            ShapeTextures::Key rest = key;
            rest.v[ShapeTextures::sizeSlots[2]] = rest.v[ShapeTextures::sizeSlots[3]] =
                keyPixels(s);
            float rw = r.w * s, rh = r.h * s;
            t = shapes_->find(rest);
            if (!t) {
                PixelMap tm;
                tm.toPx = {s, 0, 0, -s, margin - s * r.x, margin + s * (r.y + r.h)};
                tm.pxPerUnit = s;
                int w = static_cast<int>(std::ceil(rw + 2 * margin)) + 1;
                int h = static_cast<int>(std::ceil(rh + 2 * margin)) + 1;
                t = shapes_->make(
                    rest, w, h, rw, rh, [&](DrawList& dl) { draw(dl, tm); }, edge);
            }
            kx = wpx / rw;
            ky = hpx / rh;
            if (kx < 0.2f || kx > 5 || ky < 0.2f || ky > 5) t = nullptr, kx = ky = 1;
        }
        if (!t) {
            // Still: a texture kept for it. Changing (a colour that tweens, a size that grows
            // on one side): one for this frame, which costs its triangles written unblended
            // once, where blended ones cost a temporary surface each.
            int w = static_cast<int>(std::ceil(wpx + 2 * margin)) + 1;
            int h = static_cast<int>(std::ceil(hpx + 2 * margin)) + 1;
            PixelMap tm = inTexture(margin);
            auto rasterise = [&](DrawList& dl) { draw(dl, tm); };
            t = still ? shapes_->make(key, w, h, wpx, hpx, rasterise, edge)
                      : shapes_->makeOnce(w, h, rasterise, edge);
        }
        if (!t) return false;
        float x = topLeft.x - margin * kx, y = topLeft.y + dropPx - margin * ky;
        if (kx == 1 && ky == 1) x = std::round(x), y = std::round(y);
        if (hole.w > 0 && still && kx == 1 && ky == 1) {
            // What lies under the shape's opaque middle is never seen: only the frame around
            // it is blended (a card's shadow is mostly under the card).
            const SDL_Rect parts[4] = {{0, 0, t->w, hole.y},
                                       {0, hole.y + hole.h, t->w, t->h - hole.y - hole.h},
                                       {0, hole.y, hole.x, hole.h},
                                       {hole.x + hole.w, hole.y, t->w - hole.x - hole.w, hole.h}};
            for (const SDL_Rect& p : parts)
                if (p.w > 0 && p.h > 0) list_.copyPart(*t, p, x + p.x, y + p.y, mod);
            return true;
        }
        if (band && kx == 1 && ky == 1) {
            int edge = static_cast<int>(std::ceil(margin + style.outline * pxScale)) + 2;
            int corner = static_cast<int>(std::ceil(margin + style.radius * pxScale)) + 2;
            std::vector<SDL_Rect> parts = hollowParts(t->w, t->h, edge, corner);
            for (const SDL_Rect& p : parts) list_.copyPart(*t, p, x + p.x, y + p.y, mod);
            if (!parts.empty()) return true;
        }
        list_.copy(*t, x, y, t->w * kx, t->h * ky, mod);
        return true;
    };
    // The shadow's part that an opaque, unfaded card covers, in the shadow texture's pixels
    // (its place and the card's are each rounded to whole pixels: a pixel either way, and
    // the rounded corners, stay drawn).
    const float shadowMargin = std::ceil(blur) + 2;
    SDL_Rect shadowHole{0, 0, 0, 0};
    bool opaque = style.top.a >= 0.999f && style.bottom.a >= 0.999f &&
                  (style.outline <= 0 || style.outlineColor.a >= 0.999f);
    if (opaque && mod.a == 255 &&
        (style.shape == ImageShape::Rect || style.shape == ImageShape::RoundedRect)) {
        float inset = std::max(0.f, style.radius) * pxScale + 2;
        int x0 = static_cast<int>(std::ceil(shadowMargin + inset));
        int x1 = static_cast<int>(std::floor(shadowMargin + wpx - inset));
        int y0 = static_cast<int>(std::ceil(shadowMargin - drop + inset));
        int y1 = static_cast<int>(std::floor(shadowMargin - drop + hpx - inset));
        if (x1 - x0 >= 48 && y1 - y0 >= 48) shadowHole = {x0, y0, x1 - x0, y1 - y0};
    }
    const SDL_Rect noHole{0, 0, 0, 0};
    if (img.shadow && shadowA > 0 &&
        !place(shadowKey, layout.lastShadow, layout.hasShadow, shadowMargin, drop, false,
               SDL_Color{0, 0, 0, 0}, shadowHole, layout.growShadow,
               [&](DrawList& dl, const PixelMap& tm) {
                   tessellateShadow(dl, layered ? cut : style, tm, 0, blur,
                                    toSdl(Color(0, 0, 0, shadowA)));
               }))
        tessellateShadow(list_, style, map, drop, blur, toSdl(Color(0, 0, 0, shadowA * alpha)));
    if (!place(shapeKey, layout.lastShape, layout.hasShape, 2, 0, hollow, rimColor(style), noHole,
               layout.growShape, [&](DrawList& dl, const PixelMap& tm) {
                   tessellateShape(dl, layered ? cut : style, tm);
               })) {
        ShapeStyle faded = style;
        faded.top = mulAlpha(style.top, alpha);
        faded.bottom = mulAlpha(style.bottom, alpha);
        faded.outlineColor = mulAlpha(style.outlineColor, alpha);
        tessellateShape(list_, faded, map);
    }
}

void SdlRenderer::drawText(GameObject* o, const Text& t, float alpha) {
    if (t.text.empty()) return;
    Rect r = o->localRect();
    int px = static_cast<int>(std::lround(t.fontSize * lb_.scale));
    if (px < 2) return;
    {
        // A label may spill out of its rect: by at most its length in em.
        Affine m = o->worldMatrix();
        float det = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        float spill = static_cast<float>(px) * std::max(1.f, det) *
                      static_cast<float>(std::min<size_t>(t.text.size(), 200) + 2);
        if (!composing_ && outOfView(r, m, spill)) return;
    }
    px = std::min(px, 600);
    int opx = t.outlineWidth > 0
                  ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * lb_.scale)))
                  : 0;
    int wrapPx = t.wrap && r.w > 0 ? static_cast<int>(std::lround(r.w * lb_.scale)) : 0;
    const TextImage* l =
        text_->get(t.text, t.font, px, opx, wrapPx, t.align, t.color, t.outlineColor);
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
    drawTexture(l->tex, tl, br, m, cs, toSdl(Color(1, 1, 1, t.color.a * alpha)), true);
}

}  // namespace pipoca::platform
