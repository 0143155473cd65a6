// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over dialog's objects: a dimmed screen, a panel that drops in from above, the score
// line, four star sockets whose stars land with spinning rays, and replay, next and close.

#include <cmath>

#include "app/texts.h"
#include "games/common/game_over_dialog.h"
#include "platform/animation.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// Builds the dialog's object tree once and hands back the parts a scene needs to link it. The root
// carries the dim, the fade and GameOverDialogScript; the panel beneath it carries the slide, and
// each star slot has its own landing clip and StarCollectUIScript. Fade and slide are made without
// autoplay and the root ends up inactive, so the dialog waits until ShowGameOverScreen activates
// it and restarts both tweens by id. Button presses go straight to the script, which runs the
// closing and the scene changes.
constexpr Vec2 kPanelSize{780, 540};
// Centre to centre: slots 140 wide leave a gap of 24 between neighbours.
constexpr float kStarSpacing = 164;
constexpr float kStarRowY = -6;

// The landing: the star drops in big and spun, squashes, and settles; its rays grow behind it.
std::shared_ptr<platform::AnimationClip> starLandingClip() {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "starland";
    // Matches the last scale keys of star and rays; a shorter clip would end before they settle at
    // 1.
    clip->length = 0.6f;
    platform::AnimationTrack scale;
    // Track paths name the slot's children, so they must match the object names "Star" and "Rays"
    // given in makeStar and makeRays.
    scale.path = "Star";
    scale.property = TweenProperty::Scale;
    scale.ease = Ease::OutQuad;
    scale.keys = {{0.0f, Vec4Like::of(Vec3{2.4f, 2.4f, 1})},
                  {0.25f, Vec4Like::of(Vec3{0.8f, 0.8f, 1})},
                  {0.4f, Vec4Like::of(Vec3{1.15f, 1.15f, 1})},
                  {0.6f, Vec4Like::of(Vec3{1, 1, 1})}};
    platform::AnimationTrack spin;
    spin.path = "Star";
    spin.property = TweenProperty::Rotation;
    spin.ease = Ease::OutCubic;
    // The turn ends at 0.3 s, just after the squash at 0.25 s, so the rebound plays upright.
    spin.keys = {{0.0f, Vec4Like::of(-160.f)}, {0.3f, Vec4Like::of(0.f)}};
    platform::AnimationTrack rays;
    rays.path = "Rays";
    // Scale only: rotation of the rays belongs to the endless spin tween in makeRays, so clip and
    // tween never drive the same property.
    rays.property = TweenProperty::Scale;
    rays.ease = Ease::OutBack;
    // Two equal keys hold the rays at zero for the first 0.2 s, until the star has nearly landed.
    rays.keys = {{0.0f, Vec4Like::of(Vec3{0, 0, 1})},
                 {0.2f, Vec4Like::of(Vec3{0, 0, 1})},
                 {0.6f, Vec4Like::of(Vec3{1, 1, 1})}};
    clip->tracks = {scale, spin, rays};
    return clip;
}

GameObject* makeRays(Scene& s, GameObject* parent) {
    GameObject* rays = s.createUI("Rays", parent);
    rays->rect().sizeDelta = {260, 260};
    auto* glow = ui::shape(s, rays, "Glow", ImageShape::Ellipse, {0, 0}, {124, 124},
                           palette::yellow.withAlpha(0.5f));
    (void)glow;
    // Twelve rays at 30 degree steps close the circle. Even ones are long, wide and yellow, odd
    // ones short, narrow and white: ray 3 is 10 by 70 and turned 90 degrees.
    for (int i = 0; i < 12; ++i) {
        GameObject* ray = s.createUI("Ray", rays);
        auto& r = ray->rect();
        // The pivot at the bottom centre makes each ray turn about its inner end, so all fan out
        // from the middle.
        r.pivot = {0.5f, 0.0f};
        r.sizeDelta = {i % 2 ? 10.f : 16.f, i % 2 ? 70.f : 96.f};
        ray->setLocalRotation(30.f * static_cast<float>(i));
        auto* img = ray->addComponent<Image>();
        img->shape = ImageShape::RoundedRect;
        img->cornerRadius = 8;
        img->color = (i % 2 ? Color::white() : palette::yellow).withAlpha(0.75f);
        img->raycastTarget = false;
    }
    // Forty degrees a second looks as smooth at 20 frames; untouched, they come to rest.
    ui::tween(rays, ids::deco("spin"), TweenProperty::Rotation, 0.f, -360.f, 9)
        .ease(Ease::Linear)
        .loops(-1)
        .idleFps(20)
        .restAfter(6);
    return rays;
}

StarCollectUIScript* makeStar(Scene& s, GameObject* row, int index, const Clip& starSound) {
    // Centres four stars on the row: indices 0 to 3 give x = -246, -82, 82 and 246.
    float x = (static_cast<float>(index) - 1.5f) * kStarSpacing;
    // The two middle stars sit a little higher: a gentle arc reads as a reward.
    float y = (index == 1 || index == 2) ? 18.f : 0.f;
    GameObject* slot = s.createUI("Star" + std::to_string(index), row);
    slot->rect().anchoredPosition = {x, y};
    slot->rect().sizeDelta = {140, 140};

    ui::shape(s, slot, "SocketRim", ImageShape::Ellipse, {0, 0}, {132, 132}, Color::hex(0xe6d6bc));
    ui::shape(s, slot, "Socket", ImageShape::Ellipse, {0, 0}, {116, 116}, Color::hex(0xf6eddd));
    // The faint star belongs to the socket and is not handed to the script, so it still marks the
    // place when Reset hides the real one.
    GameObject* ghost = ui::makeEmoji(s, slot, "EmptyStar", "\xE2\xAD\x90", 70, {0, 0});
    ghost->getComponent<Text>()->color = Color::white().withAlpha(0.22f);

    GameObject* rays = makeRays(s, slot);
    GameObject* star = ui::makeEmoji(s, slot, "Star", "\xE2\xAD\x90", 104, {0, 0});

    // The Animation sits on the same object as the script, because collect looks it up there.
    auto* anim = slot->addComponent<platform::Animation>();
    anim->clips.push_back(starLandingClip());
    auto* script = slot->addComponent<StarCollectUIScript>();
    script->CollectingStar = star;
    script->CollectStarRays = rays;
    script->collectStarSFX = starSound;
    return script;
}

}  // namespace

GameOverDialogParts placeGameOverDialog(Scene& s, int sortingOrder) {
    GameOverDialogParts parts;
    GameObject* canvas = ui::makeCanvas(s, "GameOverCanvas", sortingOrder);

    // The root dims the game and swallows taps meant for the options beneath.
    GameObject* root = s.createUI("GameOverDialog", canvas);
    ui::fill(root);
    auto* dim = root->addComponent<Image>();
    dim->shape = ImageShape::Rect;
    dim->color = palette::ink.withAlpha(0.55f);
    root->addComponent<platform::CanvasGroup>();
    // The id has to equal the script's default rootTweenId, which opens the fade forwards and
    // closes it backwards.
    ui::fade(root, ids::kFadeIn, 0, 1, 0.35f).autoPlay(false);

    GameObject* panel =
        ui::makeCard(s, root, "GameOverPanel", {0, 0}, kPanelSize, palette::cream, 44);
    panel->getComponent<Image>()->outlineWidth = 8;
    ui::slideIn(panel, ids::kSlideIn, {0, 760}, {0, -10}, 0.7f).delay(0.05f).autoPlay(false);
    // Parks the panel at the start of its slide, as the tween does not run until the dialog opens.
    panel->setAnchoredPosition({0, 760});

    // A ribbon across the top with a party popper on each side.
    GameObject* ribbon =
        ui::makeCard(s, panel, "Ribbon", {0, kPanelSize.y / 2 - 20}, {560, 110}, palette::pink, 36);
    ribbon->getComponent<Image>()->useGradient = true;
    ribbon->getComponent<Image>()->gradientBottom = Color::hex(0xe0527f);
    ui::makeEmoji(s, ribbon, "PopperLeft", "\xF0\x9F\x8E\x89", 64, {-240, 10});
    ui::makeEmoji(s, ribbon, "PopperRight", "\xF0\x9F\x8E\x8A", 64, {240, 10});
    // Placeholder words; ShowGameOverScreen sets the text and its size for the actual result.
    GameObject* title = ui::makeLabel(s, ribbon, "Title", GameOverDialogScript::bannerFor(4), 52,
                                      {0, 0}, {420, 100}, Color::white(), 5);

    GameObject* text =
        ui::makeLabel(s, panel, "ContentText", "", 46, {0, 146}, {700, 70}, palette::orange, 5);

    GameObject* row = s.createUI("Stars", panel);
    row->rect().anchoredPosition = {0, kStarRowY};
    row->rect().sizeDelta = {4 * kStarSpacing, 170};
    Clip starSound = Assets::clip("sfx/star.ogg");

    // The script lives on the root, so its SetActive calls show and hide dim and panel together.
    auto* script = root->addComponent<GameOverDialogScript>();
    script->clickSFX = Assets::clip("sfx/click.ogg");
    script->applaudSFX = Assets::clip("sfx/applause.ogg");
    script->gameoverDialog = panel;
    script->contentText = text->getComponent<Text>();
    script->bannerText = title->getComponent<Text>();
    // The order of this list is the award order: index 0, the leftmost star, lands first.
    for (int i = 0; i < 4; ++i) script->collectStars.push_back(makeStar(s, row, i, starSound));

    // Replay and next stand on the panel's lower edge; close sits on its top corner.
    GameObject* replay = ui::makeIconButton(s, panel, "ReplayButton", ui::Icon::Replay,
                                            {-150, -kPanelSize.y / 2 + 92}, 128, palette::blue);
    // Both buttons centre at y = -270 + 92 = -178 and reach up to -114, clear of the star row,
    // which ends at -6 - 85 = -91.
    GameObject* next = ui::makeIconButton(s, panel, "NextLevelButton", ui::Icon::Next,
                                          {150, -kPanelSize.y / 2 + 92}, 128, palette::green);
    GameObject* close =
        ui::makeIconButton(s, panel, "CloseButton", ui::Icon::Close,
                           {kPanelSize.x / 2 - 26, kPanelSize.y / 2 - 26}, 100, palette::red);
    parts.replayButton = ui::buttonOf(replay);
    parts.nextButton = ui::buttonOf(next);
    GameObject* home =
        ui::makeIconButton(s, panel, "DialogHomeButton", ui::Icon::Home,
                           {-kPanelSize.x / 2 + 26, kPanelSize.y / 2 - 26}, 100, palette::purple);
    parts.closeButton = ui::buttonOf(close);
    parts.homeButton = ui::buttonOf(home);
    parts.homeButton->onClick.push_back([script] { script->GotoHomeScreen(); });
    parts.replayButton->onClick.push_back([script] { script->RestartCurrentLevel(); });
    parts.nextButton->onClick.push_back([script] { script->GotoNextLevel(); });
    // Passing true is what makes the dialog go back to the previous scene once it has slid out.
    parts.closeButton->onClick.push_back([script] { script->HideGameOverScreen(true); });

    // The game under the dim holds still: its breathing icons ask for no frames there.
    platform::Engine::get().tweens().addCover(root);
    root->SetActive(false);
    // Both manager links are still null here; until a scene sets one, replay and next reload the
    // scene.
    parts.script = script;
    parts.root = root;
    parts.panel = panel;
    return parts;
}

}  // namespace pipoca::game
