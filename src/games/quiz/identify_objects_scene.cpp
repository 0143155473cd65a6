// The identify-objects scene: a meadow, four big picture cards that slide in from the left and
// out to the right, a speaker to hear the question again, the score, the item's name after a
// tap, a next button that pops up, star bursts over a right answer and the game-over dialog.

#include <string>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/game_data.h"
#include "content/game_data_loader.h"
#include "games/quiz/game_over_dialog.h"
#include "games/quiz/identify_objects.h"
#include "games/quiz/quiz_look.h"
#include "games/quiz/quiz_scenes.h"
#include "platform/assets.h"
#include "platform/audio_source.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "ui/kit.h"

namespace pipoca::game {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4Like;
namespace palette = ui::palette;

namespace {

constexpr float kCardSize = 272;
constexpr float kCardSpacing = 300;
constexpr float kCardsY = -14;
constexpr float kSlideDistance = 1400;
// The picture's box inside a card, and how far the authored picture sits inside that box.
constexpr float kFrameSize = 210;
constexpr Vec2 kAuthoredPictureInset{-8, -8};

// A bar of the drawn marks, from `from` in direction `degrees` (0 = up), `length` long.
void bar(platform::Scene& s, GameObject* parent, Vec2 from, float degrees, float length,
         float width) {
    GameObject* o = s.createUI("Bar", parent);
    auto& r = o->rect();
    r.pivot = {0.5f, 0.0f};
    r.anchoredPosition = from;
    r.sizeDelta = {width, length};
    o->setLocalRotation(degrees);
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = width / 2;
    img->color = Color::white();
    img->raycastTarget = false;
}

// A round badge with a white tick (right) or cross (wrong), drawn so it reads at a glance.
GameObject* makeMarkLook(platform::Scene& s, GameObject* parent, bool right) {
    GameObject* look = s.createUI(right ? "RightMark" : "WrongMark", parent);
    ui::fill(look);
    // A white rim under the coloured disc reads as a sticker on any picture.
    auto* rim = quiz::shape(s, look, "Rim", ImageShape::Ellipse, {0, 0}, {96, 96}, Color::white());
    rim->shadow = true;
    quiz::shape(s, look, "Disc", ImageShape::Ellipse, {0, 0}, {82, 82},
                right ? palette::right : palette::wrong);
    if (right) {
        bar(s, look, {-8, -22}, 48, 38, 17);
        bar(s, look, {-8, -22}, -38, 66, 17);
    } else {
        bar(s, look, {-24, -24}, -45, 68, 17);
        bar(s, look, {24, -24}, 45, 68, 17);
    }
    look->SetActive(false);
    return look;
}

TweenAnimation* addSlide(GameObject* card, const char* id, Vec2 from, Vec2 to, float duration,
                         float delay, Ease ease) {
    auto* t = card->addComponent<TweenAnimation>();
    t->id = id;
    t->property = TweenProperty::AnchoredPosition;
    t->from = Vec4Like::of(from);
    t->to = Vec4Like::of(to);
    t->duration = duration;
    t->delay = delay;
    t->ease = ease;
    t->autoPlay = false;
    return t;
}

OptionImageButtonScript* makeOption(platform::Scene& s, GameObject* canvas, int slot,
                                    const SpriteRef& correct, const SpriteRef& wrong) {
    float x = (static_cast<float>(slot) - 1.5f) * kCardSpacing;
    Vec2 home{x, kCardsY};
    GameObject* card =
        ui::makeCard(s, canvas, "Option" + std::to_string(slot), home - Vec2{kSlideDistance, 0},
                     {kCardSize, kCardSize}, palette::cream, 44);
    auto* cardImage = card->getComponent<Image>();
    cardImage->outlineWidth = 9;
    cardImage->outlineColor = palette::cardColor(slot * 2 + 1);
    // A pale disc so every picture stands on the same soft ground.
    quiz::shape(s, card, "Disc", ImageShape::Ellipse, {0, 0}, {226, 226},
                palette::cardColor(slot * 2 + 1).withAlpha(0.16f));

    GameObject* frame = s.createUI("PictureFrame", card);
    frame->rect().sizeDelta = {kFrameSize, kFrameSize};
    GameObject* picture = s.createUI("AnswerImage", frame);
    ui::fill(picture);
    picture->rect().sizeDelta = kAuthoredPictureInset;
    auto* answerImage = picture->addComponent<Image>();
    answerImage->preserveAspect = true;
    answerImage->raycastTarget = false;

    auto digit = [&](const char* name, float dx) {
        GameObject* d = s.createUI(name, frame);
        d->rect().anchoredPosition = {dx, 0};
        d->rect().sizeDelta = {kFrameSize / 2 + 8, kFrameSize};
        auto* img = d->addComponent<Image>();
        img->preserveAspect = true;
        img->raycastTarget = false;
        return img;
    };
    Image* tens = digit("NumDigit0", -kFrameSize / 4);
    Image* units = digit("NumDigit1", kFrameSize / 4);

    GameObject* status = s.createUI("AnswerStatus", card);
    status->rect().anchoredPosition = {kCardSize / 2 - 22, kCardSize / 2 - 22};
    status->rect().sizeDelta = {96, 96};
    auto* statusImage = status->addComponent<Image>();
    statusImage->preserveAspect = true;
    statusImage->raycastTarget = false;
    // Without mark pictures the image itself stays invisible and the drawn badges show.
    if (!correct || !wrong) statusImage->color = Color::clear();

    auto* script = card->addComponent<OptionImageButtonScript>();
    script->answerImage = answerImage;
    script->NumDigit0 = tens;
    script->NumDigit1 = units;
    script->answerStatusImage = statusImage;
    script->correctSprite = correct;
    script->wrongSprite = wrong;
    script->rightMarkLook = makeMarkLook(s, status, true);
    script->wrongMarkLook = makeMarkLook(s, status, false);
    script->optionIndex = slot;

    float stagger = 0.08f * static_cast<float>(slot);
    auto* in = addSlide(card, "slideinfromleft", home - Vec2{kSlideDistance, 0}, home, 0.65f,
                        stagger, Ease::OutBack);
    in->onComplete.push_back([script] { script->OnCompleteSlideIn(); });
    auto* out = addSlide(card, "slideouttoright", home, home + Vec2{kSlideDistance, 0}, 0.5f,
                         0.06f * static_cast<float>(3 - slot), Ease::InBack);
    out->onComplete.push_back([script] { script->OnSlideOutComplete(); });

    // The pulse of the right answer: twice up and back.
    auto* pulse = card->addComponent<TweenAnimation>();
    pulse->id = "YOYO";
    pulse->property = TweenProperty::Scale;
    pulse->from = Vec4Like::of(Vec3{1, 1, 1});
    pulse->to = Vec4Like::of(Vec3{1.08f, 1.08f, 1});
    pulse->duration = 0.22f;
    pulse->loops = 4;
    pulse->loopType = platform::LoopType::Yoyo;
    pulse->ease = Ease::InOutSine;
    pulse->autoPlay = false;

    ui::buttonOf(card)->onClick.push_back([script] { script->onOptionClick(); });
    return script;
}

platform::ParticleSystem* makeStarBurst(platform::Scene& s) {
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);
    GameObject* o = s.createUI("WinParticles", fx);
    o->rect().anchorMin = {0, 0};
    o->rect().anchorMax = {0, 0};
    o->rect().sizeDelta = {0, 0};
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->burstCount = 46;
    p->lifetime = 1.3f;
    p->minSpeed = 260;
    p->maxSpeed = 640;
    p->gravity = -720;
    p->startSize = 34;
    p->endSize = 8;
    p->shape = platform::ParticleShape::Star;
    p->colors = {palette::yellow, palette::orange, palette::pink,
                 palette::teal,   palette::blue,   Color::white()};
    return p;
}

}  // namespace

void buildIdentifyObjectsScene(platform::Scene& s) {
    auto& app = GameManagerScript::Instance();
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    // The catalogue comes first so that it is ready before the manager starts.
    GameObject* dataObj = s.createObject("GameData");
    auto* data = dataObj->addComponent<GameDataScript>();
    loadGameData(*data,
                 GameDataScript::introSlot(app.currentSceneType, app.currentSubActivityType));

    const char* cls = "IdentifyObjectsGameManager";
    const CatalogueFile& voices = CatalogueFile::forClass(cls);
    auto voice = [&](const std::string& field) {
        return voices.clip(cls, isPortuguese() ? field + "_Por" : field);
    };

    GameObject* managerObj = s.createObject("GameManager");
    auto* manager = managerObj->addComponent<IdentifyObjectsGameManager>();
    manager->gameData = data;
    manager->clickSFX = platform::Assets::clip("sfx/click.ogg");
    manager->correctAnswerSFX = platform::Assets::clip("sfx/right.ogg");
    manager->wrongAnswerSFX = platform::Assets::clip("sfx/wrong.ogg");
    manager->gameCompleteSFX = platform::Assets::clip("sfx/jingle.ogg");
    manager->voCorrectAnswer = voice("voCorrectAnswer");
    manager->voWrongAnswer = voice("voWrongAnswer");
    manager->voCongratulations = voice("voCongratulations");
    manager->voYouWin = voice("voYouWin");
    manager->voiceoverAudioSource = managerObj->addComponent<platform::AudioSource>();
    manager->voiceoverAudioSource->setVolume(1.0f);

    // The marks' pictures, where the content has them; the drawn badges show either way.
    SpriteRef correct, wrong;
    if (platform::Assets::exists("pictures/marks/right.png"))
        correct = platform::Assets::sprite("pictures/marks/right.png");
    if (platform::Assets::exists("pictures/marks/wrong.png"))
        wrong = platform::Assets::sprite("pictures/marks/wrong.png");
    for (int i = 0; i < 4; ++i)
        manager->optionsArray.push_back(makeOption(s, canvas, i, correct, wrong)->gameObject());

    // Top bar: home and back on the left, the speaker in the middle, the score on the right.
    GameObject* home = ui::makeIconButton(s, canvas, "HomeButton", ui::Icon::Home, {-566, 282}, 104,
                                          palette::orange);
    GameObject* backButton = ui::makeIconButton(s, canvas, "BackButton", ui::Icon::Back,
                                                {-446, 282}, 104, palette::purple);
    GameObject* repeat = ui::makeIconButton(s, canvas, "RepeatVoiceButton", ui::Icon::Repeat,
                                            {0, 270}, 132, palette::yellow);
    ui::buttonOf(home)->onClick.push_back([manager] { manager->GotoHomeScreen(); });
    ui::buttonOf(backButton)->onClick.push_back([manager] { manager->GotoPreviousScreen(); });
    ui::buttonOf(repeat)->onClick.push_back([manager] { manager->PlayVoiceOver(); });
    // The speaker breathes gently so a child knows it can be pressed.
    auto* breathe = repeat->getChild(0)->addComponent<TweenAnimation>();
    breathe->id = "breathe";
    breathe->property = TweenProperty::Scale;
    breathe->from = Vec4Like::of(Vec3{1, 1, 1});
    breathe->to = Vec4Like::of(Vec3{1.12f, 1.12f, 1});
    breathe->duration = 0.9f;
    breathe->loops = -1;
    breathe->loopType = platform::LoopType::Yoyo;
    breathe->ease = Ease::InOutSine;

    GameObject* scorePill =
        ui::makeCard(s, canvas, "ScorePill", {488, 282}, {290, 92}, palette::cream, 46);
    ui::makeEmoji(s, scorePill, "ScoreStar", "\xE2\xAD\x90", 46, {-104, 2});
    GameObject* score = ui::makeLabel(s, scorePill, "ScoreText", "Score - 0", 40, {26, 0},
                                      {220, 80}, palette::orange, 4);
    manager->scoreText = score->getComponent<platform::Text>();

    GameObject* name =
        ui::makeLabel(s, canvas, "ItemNameText", "", 78, {0, -212}, {960, 110}, Color::white(), 7);
    manager->itemNameText = name->getComponent<platform::Text>();

    GameObject* next = ui::makeIconButton(s, canvas, "NextButton", ui::Icon::Next, {548, -246}, 140,
                                          palette::green);
    auto* pop = next->addComponent<TweenAnimation>();
    pop->id = manager->nextButtonTweenId;
    pop->property = TweenProperty::Scale;
    pop->from = Vec4Like::of(Vec3{0, 0, 1});
    pop->to = Vec4Like::of(Vec3{1, 1, 1});
    pop->duration = 0.45f;
    pop->ease = Ease::OutBack;
    pop->autoPlay = false;
    ui::buttonOf(next)->onClick.push_back([manager] { manager->SlideOutOptions(); });
    manager->nextButton = next;

    manager->winParticles = makeStarBurst(s);
    manager->gameOverScript = placeGameOverDialog(s).script;
}

}  // namespace pipoca::game
