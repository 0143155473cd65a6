// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit.h"

#include <cmath>

namespace pipoca::ui {

using namespace platform;

// Wraps the index into the eight-colour list for negative values too: C++'s % keeps the sign of
// the dividend, so n is added before a second %. Index 8 gives red again, and -1 goes -1 + 8 = 7,
// which is pink.
Color palette::cardColor(int index) {
    static const Color colors[] = {red, orange, yellow, green, teal, blue, purple, pink};
    int n = static_cast<int>(sizeof colors / sizeof colors[0]);
    return colors[((index % n) + n) % n];
}

// Both anchors and the pivot share one point, so the rect does not stretch with its parent:
// sizeDelta is its real size, and the offset runs from the parent's point to the same point of
// obj. Anchor {1, 1} with offset {-20, -20} keeps obj's top right corner 20 units in from the
// parent's top right corner.
void place(GameObject* obj, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& r = obj->rect();
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
}

// With the anchors on opposite corners of the parent, sizeDelta is the difference from the
// parent's size. An inset of 10 makes it -20 each way, and the centred pivot shares that out as 10
// units on every side. An inset of 0 covers the parent exactly.
void fill(GameObject* obj, float inset) {
    auto& r = obj->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {-2 * inset, -2 * inset};
}

// The null parent makes this a root. Anchors and pivot all sit at the origin, so sizeDelta is the
// full design size. The CanvasGroup added here is also what makes fade() on a canvas drive the
// whole group's alpha instead of an image's.
GameObject* makeCanvas(Scene& s, const std::string& name, int sortingOrder) {
    GameObject* c = s.createUI(name, nullptr);
    auto& r = c->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {kDesignWidth, kDesignHeight};
    c->addComponent<Canvas>()->sortingOrder = sortingOrder;
    c->addComponent<CanvasGroup>();
    return c;
}

// Sets only size and position, so the centring relies on the anchors and pivot createUI gives a
// new object. Taps are switched off because these shapes are decoration and must not catch a press
// meant for something else.
Image* shape(Scene& s, GameObject* parent, const std::string& name, ImageShape kind, Vec2 pos,
             Vec2 size, Color color) {
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = size;
    o->rect().anchoredPosition = pos;
    auto* img = o->addComponent<Image>();
    img->shape = kind;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// The root fills the canvas and carries the sky as its own Image; everything else is its child,
// with positions measured from the centre and y growing upwards. Pieces are created from back to
// front (halo before sun, back hills before front hills), so keep that order when adding one.
GameObject* makeBackdrop(Scene& s, GameObject* canvas, Backdrop kind) {
    GameObject* root = s.createUI("Backdrop", canvas);
    fill(root);
    auto* sky = root->addComponent<Image>();
    sky->shape = ImageShape::Rect;
    sky->useGradient = true;
    sky->raycastTarget = false;
    switch (kind) {
        case Backdrop::Meadow:
        case Backdrop::Sunset: {
            // Sunset is the meadow with other sky colours; sun, clouds and hills are the same for
            // both.
            bool sunset = kind == Backdrop::Sunset;
            sky->color = sunset ? Color::hex(0xffb677) : palette::skyTop;
            sky->gradientBottom = sunset ? Color::hex(0xffe3c2) : palette::skyBottom;
            // The sun with a soft halo, top right.
            shape(s, root, "SunHalo", ImageShape::Ellipse, {520, 270}, {230, 230},
                  Color::white().withAlpha(0.4f));
            // Shares its centre with the halo, which is 230 units across against 150 here, so a
            // pale ring 40 units wide shows around it.
            shape(s, root, "Sun", ImageShape::Ellipse, {520, 270}, {150, 150}, palette::sun);
            // Clouds made of overlapping puffs.
            const Vec2 clouds[] = {{-430, 250}, {-60, 290}, {250, 200}};
            for (int i = 0; i < 3; ++i) {
                Vec2 c = clouds[i];
                // The middle cloud is drawn at 0.8 of the size. The factor scales the offsets of
                // the puffs as well as their sizes, so the cloud keeps its form: its outer puffs
                // sit at x -60 - 40 = -100 and -60 + 56 = -4.
                float k = i == 1 ? 0.8f : 1.0f;
                shape(s, root, "Cloud", ImageShape::Ellipse, c + Vec2{-50 * k, 0},
                      Vec2{110, 70} * k, palette::cloud);
                shape(s, root, "Cloud", ImageShape::Ellipse, c + Vec2{10 * k, 18 * k},
                      Vec2{120, 95} * k, palette::cloud);
                shape(s, root, "Cloud", ImageShape::Ellipse, c + Vec2{70 * k, 0}, Vec2{110, 70} * k,
                      palette::cloud);
            }
            // Two rows of rolling hills.
            shape(s, root, "HillBack", ImageShape::Ellipse, {-420, -360}, {900, 330},
                  palette::hillBack);
            shape(s, root, "HillBack", ImageShape::Ellipse, {380, -370}, {1000, 330},
                  palette::hillBack);
            // The hills' centres lie below the canvas's bottom edge at y -360, so only the tops of
            // the ellipses show. This one peaks at -420 + 150 = -270, lower than the back hills,
            // which reach about -200, so a band of those stays visible behind it.
            shape(s, root, "HillFront", ImageShape::Ellipse, {-120, -420}, {1200, 300},
                  palette::hillFront);
            shape(s, root, "HillFront", ImageShape::Ellipse, {560, -430}, {700, 280},
                  palette::hillFront);
            break;
        }
        // In the dot grid below, odd rows move 70 units right, half of the 140 between columns,
        // which staggers them. The colour goes by i + j, so each row starts one colour further on
        // than the row above.
        case Backdrop::Playroom: {
            sky->color = Color::hex(0xffe8cc);
            sky->gradientBottom = Color::hex(0xfff4e6);
            // Wallpaper dots and a wooden floor.
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 4; ++j)
                    shape(s, root, "Dot", ImageShape::Ellipse,
                          {-560.f + i * 140 + (j % 2) * 70, 300.f - j * 110}, {26, 26},
                          palette::cardColor(i + j).withAlpha(0.35f));
            // Centred at -300 and 120 high, the floor runs from -360, the canvas's bottom edge, up
            // to -240. The lowest row of dots is at 300 - 330 = -30, well above it.
            Image* floor = shape(s, root, "Floor", ImageShape::Rect, {0, -300}, {1280, 120},
                                 Color::hex(0xe6a96b));
            floor->useGradient = true;
            floor->gradientBottom = Color::hex(0xc98a4b);
            break;
        }
        case Backdrop::Night: {
            sky->color = Color::hex(0x2b2d6e);
            sky->gradientBottom = Color::hex(0x5b5fb8);
            shape(s, root, "Moon", ImageShape::Ellipse, {500, 260}, {120, 120},
                  Color::hex(0xfff3bf));
            // The stars look scattered but come from fixed arithmetic, so the sky is the same at
            // every build. The remainders keep x from -600 to 599 and y from 60 to 339, above the
            // hill. Star 6 has 1266 % 1200 = 66 and 582 % 280 = 22, so it sits at (-534, 82).
            for (int i = 0; i < 24; ++i) {
                float x = -600.f + static_cast<float>((i * 211) % 1200);
                float y = 60.f + static_cast<float>((i * 97) % 280);
                shape(s, root, "StarDot", ImageShape::Ellipse, {x, y}, {8, 8},
                      Color::hex(0xffffff, 0.8f));
            }
            shape(s, root, "HillFront", ImageShape::Ellipse, {0, -420}, {1500, 300},
                  Color::hex(0x3d7a4f));
            break;
        }
    }
    return root;
}

// Unlike shape(), this leaves raycastTarget alone, so the card can receive the taps of a Button
// added to it, as makeTileButton does.
GameObject* makeCard(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                     Color fillColor, float radius) {
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = size;
    o->rect().anchoredPosition = pos;
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = radius;
    img->color = fillColor;
    img->shadow = true;
    img->outlineWidth = 5;
    img->outlineColor = Color::white();
    return o;
}

// The outline is drawn in palette::ink whatever the text colour, so dark text gets little contrast
// from it. The box sets the label's rect; the font size is used as given and is not shrunk here to
// fit.
GameObject* makeLabel(Scene& s, GameObject* parent, const std::string& name,
                      const std::string& text, float fontSize, Vec2 pos, Vec2 box, Color color,
                      float outline) {
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = box;
    o->rect().anchoredPosition = pos;
    auto* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->outlineWidth = outline;
    t->outlineColor = palette::ink;
    return o;
}

// With preserveAspect the size is a limit, not the final shape: a wide sprite fills the width and
// leaves room above and below. Taps are off so that a picture on a button does not take the press
// from it.
GameObject* makePicture(Scene& s, GameObject* parent, const std::string& name,
                        std::shared_ptr<Sprite> sprite, Vec2 pos, Vec2 size) {
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = size;
    o->rect().anchoredPosition = pos;
    auto* img = o->addComponent<Image>();
    img->sprite = std::move(sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return o;
}

// The square box is 1.4 times the font size, so a 50-unit emoji gets 70 units of room, and
// wrapping is off so that the box cannot break it over lines. Taps keep the Text's default;
// makeIconButton turns them off itself.
GameObject* makeEmoji(Scene& s, GameObject* parent, const std::string& name,
                      const std::string& emoji, float fontSize, Vec2 pos) {
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = {fontSize * 1.4f, fontSize * 1.4f};
    o->rect().anchoredPosition = pos;
    auto* t = o->addComponent<Text>();
    t->text = emoji;
    t->fontSize = fontSize;
    t->wrap = false;
    return o;
}

// The rect has no size because only its position matters, as the point the stars fly from. This
// only sets the system up and does not start it. Gravity is negative because y grows upwards.
platform::ParticleSystem* makeStarBurst(Scene& s, GameObject* parent, const std::string& name,
                                        Vec2 at, const StarBurstLook& look) {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchoredPosition = at;
    o->rect().sizeDelta = {0, 0};
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->burstCount = look.count;
    p->lifetime = look.lifetime;
    p->minSpeed = look.minSpeed;
    p->maxSpeed = look.maxSpeed;
    p->gravity = look.gravity;
    p->startSize = look.startSize;
    p->endSize = look.endSize;
    p->shape = platform::ParticleShape::Star;
    p->colors = {palette::yellow, palette::orange, palette::pink,
                 palette::teal,   palette::blue,   Color::white()};
    return p;
}

const char* iconGlyph(Icon icon) {
    switch (icon) {
        case Icon::Home:
            return "\xF0\x9F\x8F\xA0";  // house
        case Icon::Back:
            return "\xE2\xAC\x85\xEF\xB8\x8F";  // left arrow
        case Icon::Next:
            return "\xE2\x9E\xA1\xEF\xB8\x8F";  // right arrow
        // Same glyph as Back: the two differ in meaning for the caller, not in looks.
        case Icon::Previous:
            return "\xE2\xAC\x85\xEF\xB8\x8F";
        case Icon::Replay:
            return "\xF0\x9F\x94\x81";  // repeat arrows
        case Icon::Repeat:
            return "\xF0\x9F\x94\x8A";  // speaker
        case Icon::Close:
            return "\xE2\x9D\x8C";  // cross
        // Same speaker as Repeat, so a screen that shows both needs something else to tell them
        // apart.
        case Icon::Sound:
            return "\xF0\x9F\x94\x8A";
        case Icon::SoundOff:
            return "\xF0\x9F\x94\x87";
        case Icon::Music:
            return "\xF0\x9F\x8E\xB5";
        case Icon::MusicOff:
            return "\xF0\x9F\x94\x95";
        case Icon::Play:
            return "\xE2\x96\xB6\xEF\xB8\x8F";
        case Icon::Star:
            return "\xE2\xAD\x90";
        case Icon::Globe:
            return "\xF0\x9F\x8C\x8E";
        case Icon::Exit:
            return "\xF0\x9F\x9A\xAA";  // door
    }
    // Every icon returns from the switch, so only a value from outside the enum gets here. There
    // is no default case, which lets the compiler warn when a new Icon has no glyph.
    return "";
}

// Looks before adding, so calling it again returns the same Button instead of stacking a second
// one. On the objects from makeIconButton and makeTileButton it finds the one they added.
Button* buttonOf(GameObject* obj) {
    if (auto* b = obj->getComponent<Button>()) return b;
    return obj->addComponent<Button>();
}

GameObject* makeIconButton(Scene& s, GameObject* parent, const std::string& name, Icon icon,
                           Vec2 pos, float diameter, Color fillColor) {
    // Raised before anything is sized from it, so the circle and the glyph grow together: a
    // request for 80 gives a 96-unit button.
    diameter = std::max(diameter, 96.f);
    GameObject* o = s.createUI(name, parent);
    o->rect().sizeDelta = {diameter, diameter};
    o->rect().anchoredPosition = pos;
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::Ellipse;
    img->color = fillColor;
    img->shadow = true;
    img->outlineWidth = 5;
    img->outlineColor = Color::white();
    GameObject* glyph = makeEmoji(s, o, "Icon", iconGlyph(icon), diameter * 0.46f, {0, 0});
    // The glyph lies over the middle of the button; with its taps off, a press there reaches the
    // round Image of the object that holds the Button.
    glyph->getComponent<Text>()->raycastTarget = false;
    o->addComponent<Button>();
    return o;
}

GameObject* makeTileButton(Scene& s, GameObject* parent, const std::string& name, Vec2 pos,
                           Vec2 size, Color fillColor, std::shared_ptr<Sprite> picture,
                           const std::string& caption, const std::string& emojiFallback) {
    GameObject* card = makeCard(s, parent, name, pos, size, fillColor);
    // The caption takes 24% of the height, at most 56 units, and nothing when there is no text. A
    // tile 200 high gives it 48; one 240 high would give 57.6 and is held to 56.
    float captionH = caption.empty() ? 0 : std::min(56.f, size.y * 0.24f);
    // The largest square that fits above the caption with 14 units to spare on each side. A 200 x
    // 240 tile with a caption gives min(172, 156) = 156.
    float pic = std::min(size.x - 28, size.y - captionH - 28);
    // A pale disc behind the picture so any picture reads on any card colour.
    GameObject* disc = s.createUI("Disc", card);
    disc->rect().sizeDelta = {pic, pic};
    // Moving up by half the caption's height centres the disc in the space left above the caption.
    disc->rect().anchoredPosition = {0, captionH / 2};
    auto* d = disc->addComponent<Image>();
    d->shape = ImageShape::Ellipse;
    d->color = Color::white().withAlpha(0.55f);
    d->raycastTarget = false;
    // A sprite can be present yet marked missing, so both are checked before the emoji takes over.
    // With neither picture nor emoji the disc stays empty. The picture's box is 0.86 of the disc,
    // to keep it mostly inside the round edge.
    if (picture && !picture->missing)
        makePicture(s, card, "Picture", picture, {0, captionH / 2}, {pic * 0.86f, pic * 0.86f});
    else if (!emojiFallback.empty())
        makeEmoji(s, card, "Picture", emojiFallback, pic * 0.55f, {0, captionH / 2});
    if (!caption.empty())
        makeLabel(s, card, "Caption", caption, captionH * 0.62f,
                  {0, -size.y / 2 + captionH / 2 + 8}, {size.x - 16, captionH});
    card->addComponent<Button>();
    return card;
}

}  // namespace pipoca::ui
