// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's look, in one place: a small cheerful palette, drawn backdrops, rounded cards
// with soft shadows, outlined labels and round icon buttons. Scene builders use these so
// every screen looks like the same game.

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::ui {

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace palette {
constexpr Color skyTop = Color::hex(0x7cc8f8);
constexpr Color skyBottom = Color::hex(0xd9f1ff);
constexpr Color hillFront = Color::hex(0x7ed957);
constexpr Color hillBack = Color::hex(0xb4e88a);
constexpr Color sun = Color::hex(0xffd447);
constexpr Color cloud = Color::hex(0xffffff);
constexpr Color cream = Color::hex(0xfff8ec);
constexpr Color ink = Color::hex(0x3b2a5a);  // text outlines and dark details
constexpr Color red = Color::hex(0xff6b6b);
constexpr Color orange = Color::hex(0xffa94d);
constexpr Color yellow = Color::hex(0xffd43b);
constexpr Color green = Color::hex(0x69db7c);
constexpr Color teal = Color::hex(0x38d9a9);
constexpr Color blue = Color::hex(0x4dabf7);
constexpr Color purple = Color::hex(0xb197fc);
constexpr Color pink = Color::hex(0xf783ac);
constexpr Color right = Color::hex(0x51cf66);
constexpr Color wrong = Color::hex(0xff6b6b);
// Card fills that cycle through the palette by index.
Color cardColor(int index);
}  // namespace palette

enum class Backdrop { Meadow, Playroom, Sunset, Night };

// A full-screen canvas root (1280 x 720 design space) with a CanvasGroup.
GameObject* makeCanvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0);
// Sky gradient, sun, clouds and hills (or a playroom wall and floor) behind everything.
GameObject* makeBackdrop(Scene& s, GameObject* canvas, Backdrop kind = Backdrop::Meadow);

// Places obj's rect: pivot and anchors at `anchor` of the parent (0..1 each), offset in units.
void place(GameObject* obj, Vec2 anchor, Vec2 offset, Vec2 size);
// Stretches obj over its parent, inset by `inset` on every side.
void fill(GameObject* obj, float inset = 0);

// A plain drawn shape (rectangle, rounded rectangle or ellipse) centred at pos in its parent;
// it takes no taps. Returns its Image for the scene to add a shadow, outline or gradient.
platform::Image* shape(Scene& s, GameObject* parent, const std::string& name,
                       platform::ImageShape kind, Vec2 pos, Vec2 size, Color color);

// A rounded card with a soft shadow; an Image with raycastTarget on.
GameObject* makeCard(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                     Color fillColor = palette::cream, float radius = 28);
// Quicksand Bold text with an outline that reads on any background. pos is the centre.
GameObject* makeLabel(Scene& s, GameObject* parent, const std::string& name,
                      const std::string& text, float fontSize, Vec2 pos, Vec2 box,
                      Color color = Color::white(), float outline = 3);
// A picture fitted into a box (keeps its aspect), or an emoji drawn as text.
GameObject* makePicture(Scene& s, GameObject* parent, const std::string& name,
                        std::shared_ptr<platform::Sprite> sprite, Vec2 pos, Vec2 size);
GameObject* makeEmoji(Scene& s, GameObject* parent, const std::string& name,
                      const std::string& emoji, float fontSize, Vec2 pos);

// The party of stars every game throws on a good answer or a full round: a burst of `count`
// stars in the kit's colours, falling under gravity. Play() it; `at` is its anchored position.
struct StarBurstLook {
    int count = 46;
    float lifetime = 1.3f;
    float minSpeed = 260;
    float maxSpeed = 640;
    float gravity = -720;
    float startSize = 34;
    float endSize = 8;
};
platform::ParticleSystem* makeStarBurst(Scene& s, GameObject* parent, const std::string& name,
                                        Vec2 at, const StarBurstLook& look = {});

enum class Icon {
    Home,
    Back,
    Next,
    Previous,
    Replay,
    Repeat,
    Close,
    Sound,
    SoundOff,
    Music,
    MusicOff,
    Play,
    Star,
    Globe,
    Exit
};
// The emoji or symbol drawn for an icon.
const char* iconGlyph(Icon icon);
// A round coloured button with an icon; at least 96 units across. Returns the object that
// carries the Button.
GameObject* makeIconButton(Scene& s, GameObject* parent, const std::string& name, Icon icon,
                           Vec2 pos, float diameter = 110, Color fillColor = palette::orange);
// A rounded card button with a picture (or emoji) and a caption below it.
GameObject* makeTileButton(Scene& s, GameObject* parent, const std::string& name, Vec2 pos,
                           Vec2 size, Color fillColor, std::shared_ptr<platform::Sprite> picture,
                           const std::string& caption, const std::string& emojiFallback = "");

// The button component of obj (added if missing).
platform::Button* buttonOf(GameObject* obj);

}  // namespace pipoca::ui
