// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ground for the show-letters and Hindi words tests: the quiz ground's engine and recorders,
// with a plain stand-in scene for each controller (the real catalogue, five named slots with
// their pop-in animation, named paging buttons), so the controllers' timing and paging are
// tested on their own. The scenes' own tests open the shipped scenes.

#include <functional>
#include <string>

#include "content/game_data_language.h"
#include "content/game_data_language_loader.h"
#include "games/showtell/hindi_words.h"
#include "games/showtell/show_letters.h"
#include "platform/tween.h"
#include "support/scene_test.h"
#include "ui/kit.h"

namespace pipoca::game::testing {

using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

class ShowTellTest : public SceneTest {
  protected:
    // Runs on the catalogue after it is loaded, before it wakes.
    std::function<void(GameDataLanguageScript&)> authorData;
    // Runs after the app state is set, before the scene starts.
    std::function<void()> beforeStart;

    // Adds a 0.4 s scale from 0 to 1 that waits to be played by its id. The z scale stays 1 from
    // start to end.
    static platform::TweenAnimation* popTween(platform::GameObject* o, const char* id) {
        auto* t = o->addComponent<platform::TweenAnimation>();
        t->id = id;
        t->property = platform::TweenProperty::Scale;
        t->from = platform::Vec4Like::of(platform::Vec3{0, 0, 1});
        t->to = platform::Vec4Like::of(platform::Vec3{1, 1, 1});
        t->duration = 0.4f;
        t->autoPlay = false;
        return t;
    }

    // A card of 110 by 110 with the "scalein" pop that paging buttons are addressed by. The click
    // handler is left to the caller.
    platform::GameObject* button(platform::Scene& s, platform::GameObject* canvas,
                                 const std::string& name, platform::Vec2 pos) {
        platform::GameObject* b = ui::makeCard(s, canvas, name, pos, {110, 110});
        popTween(b, "scalein");
        return b;
    }

    GameDataLanguageScript* catalogue(platform::Scene& s, const SceneContext& opened) {
        auto* data = s.createObject("GameData")->addComponent<GameDataLanguageScript>();
        data->openedWith = opened;
        loadGameDataLanguage(*data, opened.category);
        if (authorData) authorData(*data);
        return data;
    }

    void buildShowLetters(platform::Scene& s, const SceneContext& opened) {
        Scene category = opened.category;
        platform::GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
        auto* data = catalogue(s, opened);
        auto* m = s.createObject("GameManager")->addComponent<ShowLettersGameManager>();
        m->openedWith = opened;
        m->gameData = data;
        for (int k = 0; k < 5; ++k) {
            platform::GameObject* slot = ui::makeCard(s, canvas, "Slot" + std::to_string(k),
                                                      {-480.0f + 240 * k, 0}, {200, 200});
            popTween(slot, "slideinfromleft");
            auto image = [&](const char* name) {
                auto* o = s.createUI(name, slot);
                return o->addComponent<platform::Image>();
            };
            if (category == Scene::scn_Numbers) {
                auto* n = slot->addComponent<NumberDisplayBtnScript>();
                n->NumDigitSingle = image("NumDigitSingle");
                n->NumDigit0 = image("NumDigit0");
                n->NumDigit1 = image("NumDigit1");
                n->gameData = data;
                ui::buttonOf(slot)->onClick.push_back([n, k] { n->onOptionClick(k); });
            } else {
                auto* h = slot->addComponent<HindiOptionButtonScript>();
                h->answerImage = image("AnswerImage");
                h->optionIndex = k;
                ui::buttonOf(slot)->onClick.push_back([h] { h->onOptionClick(); });
            }
            m->optionsArray.push_back(slot);
        }
        platform::GameObject* title =
            ui::makeLabel(s, canvas, "Title", "authored", 40, {0, 300}, {600, 80});
        m->titleText = title->getComponent<platform::Text>();
        m->nextButton = button(s, canvas, "NextButton", {560, -260});
        m->prevButton = button(s, canvas, "PrevButton", {-560, -260});
        ui::buttonOf(m->nextButton)->onClick.push_back([m] { m->ShowNextSet(); });
        ui::buttonOf(m->prevButton)->onClick.push_back([m] { m->ShowPrevSet(); });
    }

    void buildHindiWords(platform::Scene& s, const SceneContext& opened) {
        platform::GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
        auto* data = catalogue(s, opened);
        auto* m = s.createObject("GameManager")->addComponent<HindiWordsManager>();
        m->gameData = data;
        m->clickSFX = platform::Assets::clip("sfx/click.ogg");
        platform::GameObject* letter = ui::makeCard(s, canvas, "Letter", {-200, 0}, {240, 240});
        m->HindiAlphabetSprite = s.createUI("LetterImage", letter)->addComponent<platform::Image>();
        platform::GameObject* word = ui::makeCard(s, canvas, "Word", {200, 0}, {240, 240});
        ui::buttonOf(letter)->onClick.push_back([m] { m->OnLetterClick(); });
        ui::buttonOf(word)->onClick.push_back([m] { m->OnWordClick(); });
        m->nextButton = button(s, canvas, "NextButton", {560, -260});
        m->prevButton = button(s, canvas, "PrevButton", {-560, -260});
        ui::buttonOf(m->nextButton)->onClick.push_back([m] { m->ShowNextWord(); });
        ui::buttonOf(m->prevButton)->onClick.push_back([m] { m->ShowPrevWord(); });
    }

    // Opens a stand-in scene as the menus would: category, variant, language, back and home.
    platform::HeadlessBackend& open(bool words, Scene category, Sub sub = Sub::actSub_Animals,
                                    const std::string& lang = "ENG",
                                    const std::string& previous = "activityselectionscreen") {
        auto& hb = launch();
        const char* name = words ? "test_hindiwords" : "test_showletters";
        enterAs(name, {category, SceneTypes::eActivityType::act_VoiceGame, sub, previous, lang});
        // Built for what the app state holds at the load, as the scene table builds its rows.
        auto opened = [] { return GameManagerScript::Instance().openedWith(); };
        if (words)
            engine().registry().add(
                name, [this, opened](platform::Scene& s) { buildHindiWords(s, opened()); });
        else
            engine().registry().add(
                name, [this, opened](platform::Scene& s) { buildShowLetters(s, opened()); });
        if (beforeStart) beforeStart();
        hb.start(name);
        hb.runFrames(1);
        return hb;
    }

    // An object that does not exist counts as not shown, and so does one under an inactive parent.
    // A false result therefore does not prove that the name exists.
    bool shown(const std::string& name) {
        platform::GameObject* o = engine().find(name);
        return o && o->activeInHierarchy();
    }
    // Runs until the game time reaches t.
    void runTo(double t) {
        while (now() < t - 1e-6) hb().runFrames(1);
    }
    // The clip the sound manager was last asked to play.
    Clip lastAsked() {
        // Reads the last source in the manager's list and gives null while the list is empty, so a
        // comparison with a real clip then fails instead of crashing.
        auto* m = SoundManager::GetInstance();
        return m->sfxSources().empty() ? nullptr : m->sfxSources().back()->clip();
    }
};

}  // namespace pipoca::game::testing
