// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The good-manners story: the first manner's kitchen as the scene's own backdrop, one drawn
// setting per manner that brings its own, the ten scenes of people and props (each sliding in
// and out as one page), the sentence on a ribbon along the bottom, and the shared bar with the
// story's title and the next button.

#include <memory>
#include <string>

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "games/showtell/good_manners.h"
#include "games/showtell/good_manners_acts.h"
#include "games/showtell/grandpa.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// The settings are drawn a little larger than the screen so their rounded corners stay off it.
constexpr Vec2 kSettingSize{1360, 765};
// A setting moved this far has its near edge at 1440 - 680 = 760, past the 680 where a centred one
// ends, so a waiting page is wholly off screen.
constexpr float kPageDistance = 1440;
constexpr Vec2 kRibbonPos{-50, -300};
constexpr Vec2 kRibbonSize{1030, 104};
// Only y differs from the resting place, so the ribbon moves straight up and down. Its top edge
// here is -480 + 52 = -428, below a setting's bottom edge at -382.5.
constexpr Vec2 kRibbonAway{-50, -480};

// Takes the file name without folder and extension, so "a/park.png" gives "park". A dot before the
// last slash belongs to a folder and is not taken for an extension: "a.b/park" also gives "park".
std::string settingOf(const std::string& picturePath) {
    size_t slash = picturePath.find_last_of('/');
    size_t dot = picturePath.find_last_of('.');
    std::string name = picturePath.substr(slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos || dot < slash ? name : name.substr(0, dot - slash - 1);
}

// The picture is stretched to the full setting size, whatever its own proportions. The dressing is
// attached to the background object, so it slides and hides along with it.
GameObject* makeSetting(Scene& s, GameObject* parent, const std::string& name,
                        const SpriteRef& picture, const std::string& setting,
                        const story::Cast& cast) {
    GameObject* bg = s.createUI(name, parent);
    bg->rect().sizeDelta = kSettingSize;
    auto* img = bg->addComponent<Image>();
    img->sprite = picture;
    img->preserveAspect = false;
    img->raycastTarget = false;
    story::dressSetting(s, bg, setting, cast);
    return bg;
}

}  // namespace

void buildGoodMannersScene(Scene& s, const SceneContext&) {
    // The cast is a set of pictures by name, asked for as each manner is drawn.
    auto castFile = std::make_shared<CatalogueReader>("GoodMannersCast");
    story::Cast cast = [castFile](const std::string& who) {
        SpriteRef picture;
        castFile->read(who, picture);
        return picture;
    };

    auto* m = s.createObject("GameManager")->addComponent<GoodMannersManager>();
    CatalogueReader data("GoodMannersManager");
    data.read("goodMannersTexts", m->goodMannersTexts);
    data.read("goodMannersTexts_port", m->goodMannersTexts_port);
    data.read("goodMannerVOs", m->goodMannerVOs);
    data.read("goodMannerVOs_Por", m->goodMannerVOs_Por);
    data.read("goodMannerIntroVO", m->goodMannerIntroVO);
    data.read("goodMannerIntroVO_Por", m->goodMannerIntroVO_Por);
    m->buttonClickSFX = Assets::clip("sfx/click.ogg");
    // 0: the manner plays in the scene's own kitchen; 1: it brings its own setting.
    data.readIds("backgroundIds", m->backgroundIds, 0, 1, 0);
    std::vector<std::string> settings =
        data.paths("backgroundImages", CatalogueReader::Kind::Pictures);
    std::vector<SpriteRef> settingPictures;
    for (const std::string& path : settings)
        settingPictures.push_back(path.empty() ? nullptr : Assets::sprite(path));
    data.skip("goodManners");  // each manner as one still, for the authors' review
    data.finish();
    // One entry per drawn manner in every list, or a page would come up blank or silent.
    const size_t count = story::kMannerCount;
    data.requireAll({{"goodMannersTexts", m->goodMannersTexts.size()},
                     {"goodMannersTexts_port", m->goodMannersTexts_port.size()},
                     {"goodMannerVOs", m->goodMannerVOs.size()},
                     {"goodMannerVOs_Por", m->goodMannerVOs_Por.size()},
                     {"backgroundIds", m->backgroundIds.size()},
                     {"backgroundImages", settingPictures.size()}},
                    count);

    // The scene's own backdrop is the first manner's setting, which never moves.
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    makeSetting(s, back, "Home", settingPictures.empty() ? nullptr : settingPictures[0],
                settings.empty() ? "kitchen" : settingOf(settings[0]), cast);

    GameObject* canvas = ui::makeCanvas(s, "StoryCanvas", 1);
    for (size_t i = 0; i < count; ++i) {
        std::string setting = i < settings.size() ? settingOf(settings[i]) : "";
        SpriteRef picture = i < settingPictures.size() ? settingPictures[i] : nullptr;
        GameObject* bg =
            makeSetting(s, canvas, "Background" + std::to_string(i), picture, setting, cast);
        ui::tween(bg, ids::kBgMoveIn, TweenProperty::AnchoredPosition, Vec2{kPageDistance, 0},
                  Vec2{0, 0}, 0.8f)
            .ease(Ease::OutCubic)
            .autoPlay(false);
        ui::tween(bg, ids::kBgMoveOut, TweenProperty::AnchoredPosition, Vec2{0, 0},
                  Vec2{-kPageDistance, 0}, 0.6f)
            .ease(Ease::InCubic)
            .autoPlay(false);
        bg->SetActive(false);
        m->backgroundImages.push_back(bg);
    }

    for (size_t i = 0; i < count; ++i) {
        GameObject* manner = s.createUI("Manner" + std::to_string(i), canvas);
        ui::fill(manner);
        GameObject* stage = s.createUI("Stage", manner);
        stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
        story::CrossingParts crossing;
        story::buildMannerStage(s, stage, static_cast<int>(i), cast, &crossing);
        ui::tween(stage, ids::kMoveIn, TweenProperty::AnchoredPosition, Vec2{kPageDistance, 0},
                  Vec2{0, 0}, 0.8f)
            .ease(Ease::OutBack)
            .autoPlay(false);
        ui::tween(stage, ids::kMoveOut, TweenProperty::AnchoredPosition, Vec2{0, 0},
                  Vec2{-kPageDistance, 0}, 0.6f)
            .ease(Ease::InBack)
            .autoPlay(false)
            .onComplete([m] { m->OnCurrentMannerMoveoutCompleted(); });
        if (crossing.grandpa) {
            auto* g = manner->addComponent<GrandpaScript>();
            g->animController = crossing.grandpa->getComponent<platform::Animator>();
            g->kidAnimController = crossing.kid->getComponent<platform::Animator>();
            if (auto* walk = crossing.grandpa->getComponent<TweenAnimation>())
                walk->onComplete.push_back([g] { g->OnWalkCompleted(); });
            m->grandpaScript = g;
        }
        manner->SetActive(false);
        m->goodManners.push_back(manner);
        m->transitionObjects.push_back(stage);
    }

    // The sentence, on a ribbon that slides up with each manner.
    GameObject* ribbon = ui::makeCard(s, canvas, "SentenceRibbon", kRibbonAway, kRibbonSize,
                                      palette::teal, kRibbonSize.y / 2);
    // A tap on the sentence says it again, for a child who cannot read it.
    GameBar::onClick(ribbon, [m] { m->SaySentence(); });
    ribbon->getComponent<Image>()->outlineWidth = 6;
    ribbon->getComponent<Image>()->outlineColor = Color::white();
    GameObject* sentence = ui::makeLabel(s, ribbon, "Sentence", "", 38, {0, 0},
                                         kRibbonSize - Vec2{48, 14}, Color::white(), 5);
    m->titleText = sentence->getComponent<Text>();
    ui::tween(ribbon, ids::kTextSlideIn, TweenProperty::AnchoredPosition, kRibbonAway, kRibbonPos,
              0.55f)
        .delay(0.35f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    ui::tween(ribbon, ids::kTextSlideOut, TweenProperty::AnchoredPosition, kRibbonPos, kRibbonAway,
              0.35f)
        .ease(Ease::InBack)
        .autoPlay(false);

    GameObject* top = ui::makeCanvas(s, "BarCanvas", 2);
    GameBarOptions options;
    options.next = true;
    options.title = text("manners.title");
    GameBar bar = placeGameBar(s, top, options);
    m->nextButton = bar.next;
    // The story opens from the menu, so back leads home too (HomeAndBackToMenu).
    bindHomeAndBack(bar, m);
    GameBar::onClick(bar.next, [m] { m->ShowNextManners(); });
    if (bar.title)
        GameBar::onClick(bar.title->gameObject()->parent(), [m] { m->PlayTitleVoice(); });
}

}  // namespace pipoca::game
