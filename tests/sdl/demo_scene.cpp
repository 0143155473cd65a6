// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;

namespace demo {

// Registers a scene that puts many kinds of drawing into one picture: a backdrop canvas, world
// objects under an orthographic camera, and a front canvas with cards, text and a button. The
// small helpers place UI boxes by their bottom-left corner, and the scene builder uses them for
// nearly everything on the two canvases. The sprite file has to exist before the scene is built,
// which writeTestSprite can see to. Clicks on the button add to this counter, which nothing here
// resets.
int buttonClicks = 0;

// The two halves differ in colour, so a mirrored picture or swapped colour channels would show at
// once. Returns false when the surface cannot be created or the PNG cannot be saved.
bool writeTestSprite(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    // SDL_FillRect takes a pixel value in the surface's own format, so with ARGB8888 the constants
    // read alpha, red, green, blue: opaque red, then opaque blue.
    SDL_FillRect(s, &left, 0xffff0000u);
    SDL_FillRect(s, &right, 0xff0000ffu);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

namespace {

// A rect whose bottom-left corner sits at `pos` of the canvas.
GameObject* box(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = s.createUI(name, parent);
    // With both anchors and the pivot in the parent's corner, anchoredPosition is the offset of
    // the box's own corner and sizeDelta is its full size. Stretched anchors would add the
    // parent's size to it.
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->rect().pivot = {0, 0};
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    return o;
}

Image* shape(GameObject* o, ImageShape sh, Color c) {
    auto* img = o->addComponent<Image>();
    img->shape = sh;
    img->color = c;
    return img;
}

Text* label(Scene& s, GameObject* parent, const std::string& name, const std::string& text,
            Vec2 pos, Vec2 size, float fontSize, Color c, float outline) {
    GameObject* o = box(s, parent, name, pos, size);
    auto* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = c;
    t->outlineWidth = outline;
    return t;
}
}  // namespace

void registerDemo(Engine& e, const std::string& spritePath) {
    // The path is captured by value because the builder runs later, when the caller's string may
    // be gone.
    e.registry().add("demo", [spritePath](Scene& s) {
        // Behind the world: a sky gradient and two hills.
        GameObject* back = fullCanvas(s, "Back", -1);
        Image* sky =
            shape(box(s, back, "Sky", {0, 0}, {1280, 720}), ImageShape::Rect, Color::hex(0x6ec6ff));
        sky->useGradient = true;
        sky->gradientBottom = Color::hex(0xfff3d6);
        // Both hills start below the canvas so that only their tops show: this one rises to -260 +
        // 520 = 260, the front one to 230. The front hill also runs past the right edge, at 500 +
        // 1100 = 1600.
        shape(box(s, back, "HillBack", {-200, -260}, {1000, 520}), ImageShape::Ellipse,
              Color::hex(0xb4e88a));
        shape(box(s, back, "HillFront", {500, -330}, {1100, 560}), ImageShape::Ellipse,
              Color::hex(0x7ed957));
        shape(box(s, back, "Sun", {1100, 590}, {110, 110}), ImageShape::Ellipse,
              Color::hex(0xffd447));

        // The world under an orthographic camera: a picture, a line and a star burst.
        GameObject* cam = s.createObject("Main Camera");
        cam->setLocalPosition({0, 0, -10});
        // Shows y from -5 to 5 and, on a 1280 by 720 view, x to about 8.9 either side. The world
        // objects below are placed to fit inside that.
        cam->addComponent<Camera>()->orthographicSize = 5;
        GameObject* sprite = s.createObject("WorldSprite");
        sprite->setLocalPosition({-5.5f, -1.5f, 0});
        sprite->setLocalRotation(15);
        auto* sr = sprite->addComponent<SpriteRenderer>();
        sr->sprite = Assets::sprite(spritePath);
        // Keeps the 2:1 shape of the 64 by 32 test picture.
        sr->size = {2, 1};
        GameObject* line = s.createObject("WorldLine");
        auto* lr = line->addComponent<LineRenderer>();
        lr->positions = {{-7, -3.6f, 0}, {-3, -2.6f, 0}, {1, -3.9f, 0}, {6, -2.9f, 0}};
        // Different widths and colours at the two ends show whether both change along the line.
        lr->startWidth = 0.12f;
        lr->endWidth = 0.45f;
        lr->startColor = Color::hex(0xff6b6b);
        lr->endColor = Color::hex(0x9b5de5);
        GameObject* burst = s.createObject("Burst");
        burst->setLocalPosition({3.5f, 1.5f, 0});
        auto* ps = burst->addComponent<ParticleSystem>();
        ps->startSize = 0.5f;
        ps->endSize = 0.2f;
        ps->minSpeed = 1;
        ps->maxSpeed = 3;
        ps->gravity = -2;
        ps->lifetime = 3;
        ps->loop = true;
        // Ten particles a second, each living 3 s, settle at about 30 alive at a time.
        ps->emissionRate = 10;
        ps->Play();

        // In front: cards with shadows, an outlined title with an emoji, a picture, a button.
        GameObject* front = fullCanvas(s, "Front", 0);
        const Color cards[] = {Color::hex(0xff6b6b), Color::hex(0xffd43b), Color::hex(0x4dabf7)};
        // Written as UTF-8 byte escapes, so the source stays plain ASCII.
        const char* emoji[] = {"\xF0\x9F\x90\xB6", "\xF0\x9F\x8D\x8E", "\xF0\x9F\x8C\xBB"};
        for (int i = 0; i < 3; ++i) {
            GameObject* card =
                box(s, front, "Card" + std::to_string(i), {250.f + 270 * i, 250}, {220, 220});
            // Turning just the last card shows its rounded corners, outline, shadow and child text
            // under rotation beside two upright ones.
            if (i == 2) card->setLocalRotation(-8);
            Image* img = shape(card, ImageShape::RoundedRect, cards[i]);
            img->cornerRadius = 32;
            img->shadow = true;
            img->outlineWidth = 5;
            img->outlineColor = Color::white();
            Text* e = label(s, card, "Emoji", emoji[i], {0, 0}, {220, 220}, 120, Color::white(), 0);
            // Moving only the upper anchor stretches the text over the whole card. sizeDelta must
            // then drop to zero, or its 220 would come on top of the card's own 220.
            e->gameObject()->rect().anchorMax = {1, 1};
            e->gameObject()->rect().sizeDelta = {0, 0};
        }
        // A hex escape swallows any hex digits that follow it, so the character right after an
        // escaped sequence must not be 0-9 or a-f; the space and the exclamation mark are fine.
        label(s, front, "Title", "Pipoca \xF0\x9F\x8D\xBF Ol\xC3\xA1!", {240, 520}, {800, 130}, 96,
              Color::hex(0xffd43b), 6)
            ->outlineColor = Color::hex(0x3b2a5a);
        Text* wrapped =
            label(s, front, "Wrapped", "Tap the big red dog, then the apple, then the flower",
                  {820, 40}, {420, 140}, 30, Color::hex(0x3b2a5a), 0);
        wrapped->font = FontFace::Handwriting;
        wrapped->align = TextAlign::Left;

        GameObject* pic = box(s, front, "Picture", {40, 560}, {160, 120});
        auto* pimg = pic->addComponent<Image>();
        pimg->sprite = Assets::sprite(spritePath);
        pimg->shadow = true;

        GameObject* faded = box(s, front, "Faded", {1000, 250}, {120, 120});
        // The alpha is set on the parent's group and not on the ellipse, so what shows through
        // proves that the group fades its children.
        faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
        shape(box(s, faded, "Inner", {0, 0}, {120, 120}), ImageShape::Ellipse, Color::black());

        // Subtracting half of 160 by 120 centres the button on the two constants, so a tap at
        // exactly that point lands in its middle.
        GameObject* button = box(s, front, "Button", {kButtonX - 80, kButtonY - 60}, {160, 120});
        Image* bimg = shape(button, ImageShape::RoundedRect, Color::hex(0x69db7c));
        bimg->shadow = true;
        label(s, button, "Label", "Go!", {0, 0}, {160, 120}, 48, Color::white(), 4);
        button->addComponent<Button>()->onClick.push_back([] { ++buttonClicks; });

        // Centred on its constants in the same way. It is no raycast target, so it takes no taps
        // from what lies beneath it.
        shape(box(s, front, "Marker", {kMarkerX - 10, kMarkerY - 10}, {20, 20}), ImageShape::Rect,
              Color(1, 0, 0, 1))
            ->raycastTarget = false;
    });
    // Must match the name given to add above.
    e.registry().startupScene = "demo";
}

}  // namespace demo
