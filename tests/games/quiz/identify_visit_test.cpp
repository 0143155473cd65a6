// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One visit, end to end, as a child makes it: the splash, the menu, the colours category, the
// activity selection, "Identify Colors", four judged questions, the dialog and its stars, then
// replay, close and home. Seeded, so the run is the same every time.

#include <string>
#include <vector>

#include "games/common/game_over_dialog.h"
#include "games/quiz/identify_objects.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {
namespace {

using Scene = SceneTypes::eSceneType;

class VisitTest : public SceneTest {
  protected:
    IdentifyObjectsGameManager* manager() { return find<IdentifyObjectsGameManager>(); }
    GameManagerScript& app() { return GameManagerScript::Instance(); }
    double lineTime(int index) { return log.lines.at(index).time; }
    std::string buttonLabel(const std::string& button) {
        std::string out;
        engine().find(button)->scene()->forEach([&](platform::GameObject* o) {
            for (auto* p = o; p; p = p->parent())
                if (p->name() == button)
                    if (auto* t = o->getComponent<platform::Text>()) out += t->text;
        });
        return out;
    }

    // Plays one question: waits for the voice, taps right or wrong, then next. Returns the
    // game time of the tap. Checks what is heard and logged along the way.
    double playQuestion(bool right, int layoutLine) {
        auto* m = manager();
        double layout = lineTime(layoutLine);
        std::string question = m->voiceoverAudioSource->clip()->name();
        hb().runSeconds(2.4);
        const HeardSound* voice = firstHeard(question, layout);
        EXPECT_NE(voice, nullptr) << question;
        if (voice) {
            EXPECT_NEAR(voice->start, layout + 2.15, 1e-3);
            EXPECT_FLOAT_EQ(voice->volume, 1.0f);
            EXPECT_EQ(voice->owner, "GameManager");
        }
        int answer = m->answerIndex;
        int slot = right ? answer : (answer + 2) % 4;
        tap("Option" + std::to_string(slot));
        double t = now();
        EXPECT_GE(log.find("Option " + std::to_string(slot) + " clicked", layoutLine), 0);
        const char* effect = right ? "right" : "wrong";
        const char* praise = right ? "praise_great_job" : "wrong_try_again";
        EXPECT_NE(firstHeard(effect, t), nullptr);
        if (auto* e = firstHeard(effect, t)) {
            EXPECT_NEAR(e->start, t, 1e-3);
            EXPECT_FLOAT_EQ(e->volume, 1.0f);
        }
        EXPECT_NE(firstHeard(praise, t), nullptr);
        if (auto* p = firstHeard(praise, t)) {
            EXPECT_NEAR(p->start, t + 0.35, 1e-3);
        }
        if (right) {
            EXPECT_GE(
                log.find("centerpoint = " + vectorText(m->winParticles->gameObject()->position())),
                0);
        }
        hb().runSeconds(0.6);
        tap("NextButton");
        EXPECT_NEAR(firstHeard("click", now())->start, now(), 1e-3);
        hb().runSeconds(1.0);
        return t;
    }
};

TEST_F(VisitTest, OneVisitEndToEnd) {
    auto& hb = launch(20240611);
    hb.start();
    hb.runSeconds(3.2);
    ASSERT_EQ(engine().activeSceneName(), "menuscreen");
    EXPECT_EQ(app().HomeSceneName, "menuscreen");

    // The colours category lives in the second section of the menu.
    tap("TabNumber");
    hb.runSeconds(1.1);
    tap("Button_scn_Colors");
    hb.runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "activityselectionscreen");
    EXPECT_EQ(app().currentSceneType, Scene::scn_Colors);
    EXPECT_EQ(app().PrevSceneName, "menuscreen");
    EXPECT_GE(log.find("Activity Selection of type scn_Colors"), 0);
    EXPECT_EQ(buttonLabel("GameButton0"), "Identify Colors");
    hb.runSeconds(0.6);

    tap("GameButton0");
    hb.runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "game1_voiceidentify");
    EXPECT_EQ(app().currentActivityType, SceneTypes::eActivityType::act_VoiceGame);
    EXPECT_EQ(app().PrevSceneName, "activityselectionscreen");
    EXPECT_EQ(app().CurrentSceneName, "game1_voiceidentify");

    // The game starts: in-game music level, the introduction, three rounds in two passes.
    int first = log.find("set Options Sprites");
    ASSERT_GE(first, 0);
    double start = lineTime(first);
    EXPECT_GE(log.find("BGM Volume is now: 0.3"), 0);
    EXPECT_FLOAT_EQ(SoundManager::GetInstance()->bgmSource()->volume(), 0.3f);
    EXPECT_GE(log.find("lang=ENGaudintro_identify_colors"), 0);
    EXPECT_GE(log.find("maxNumberOfRounds=3"), 0);
    const HeardSound* intro = firstHeard("intro_identify_colors");
    ASSERT_NE(intro, nullptr);
    EXPECT_NEAR(intro->start, start, 1e-3);
    EXPECT_FLOAT_EQ(intro->volume, 1.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(log.find("Number " + std::to_string(i) + " =" +
                               std::to_string(manager()->optionsIndexArray[i]),
                           first),
                  0);

    // Four questions: right, wrong, right, right.
    const bool taps[] = {true, false, true, true};
    int layoutLine = first;
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        auto* m = manager();
        int item = m->optionsIndexArray[m->currentOptionSet * 4 + m->answerIndex];
        std::string name = find<GameDataScript>()->getName(item).value_or("");
        EXPECT_GE(log.find("Correct answer is " + name + "/" + std::to_string(item), layoutLine),
                  0);
        EXPECT_GE(log.find("Play voiceover", layoutLine), 0);
        playQuestion(taps[q], layoutLine);
        if (q < 3) {
            layoutLine = log.find("set Options Sprites", layoutLine + 1);
            ASSERT_GE(layoutLine, 0);
        }
    }
    EXPECT_EQ(log.count("currentSetRound=2"), 1);

    // The game end: 3 of 6 gives three stars, landing at 1.5, 2.05 and 2.6 s.
    int endLine = log.find("Game End");
    ASSERT_GE(endLine, 0);
    double end = lineTime(endLine);
    auto* m = manager();
    EXPECT_EQ(m->score, 3);
    EXPECT_EQ(m->scoreText->text, "Score - 3");
    EXPECT_EQ(m->numStarsRemaining, 3);
    EXPECT_EQ(m->gameOverScript->contentText->text, "You Scored 3 Points!");
    EXPECT_NEAR(firstHeard("jingle", end)->start, end, 1e-3);
    EXPECT_NEAR(firstHeard("congrats", end)->start, end, 1e-3);
    EXPECT_EQ(firstHeard("you_win", end), nullptr);
    EXPECT_EQ(firstHeard("applause", end), nullptr);
    EXPECT_EQ(log.count("startCollect Animation"), 3);
    hb.runSeconds(3.5);
    std::vector<double> landings;
    for (auto& s : heardSince(end))
        if (s.clip == "star") landings.push_back(s.start - end);
    ASSERT_EQ(landings.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(landings[i], GameOverDialogScript::starDelay(i), 1.0 / 60 + 1e-6);

    // Replay: a new game at once, with a new shuffle.
    std::vector<int> firstOrder = m->optionsIndexArray;
    tap("ReplayButton");
    EXPECT_GE(log.find("Restart Level"), 0);
    hb.runFrames(1);
    ASSERT_EQ(engine().activeSceneName(), "game1_voiceidentify");
    m = manager();
    EXPECT_EQ(m->score, 0);
    EXPECT_NE(m->optionsIndexArray, firstOrder);
    int replayFirst = log.find("set Options Sprites", endLine);
    ASSERT_GE(replayFirst, 0);
    EXPECT_NE(firstHeard("intro_identify_colors", lineTime(replayFirst)), nullptr);

    // All four right this time: four stars, applause and "you win" a second after the end.
    layoutLine = replayFirst;
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q + 4);
        playQuestion(true, layoutLine);
        if (q < 3) layoutLine = log.find("set Options Sprites", layoutLine + 1);
    }
    int end2Line = log.find("Game End", endLine + 1);
    ASSERT_GE(end2Line, 0);
    double end2 = lineTime(end2Line);
    EXPECT_EQ(manager()->numStarsRemaining, 4);
    EXPECT_NEAR(firstHeard("applause", end2)->start, end2, 1e-3);
    hb.runSeconds(3.5);
    ASSERT_NE(firstHeard("you_win", end2), nullptr);
    EXPECT_NEAR(firstHeard("you_win", end2)->start, end2 + 1.0, 1e-3);
    EXPECT_EQ(countHeard("star", end2), 4);

    // Close: the panel slides away, and a second later the activity selection is back.
    tap("CloseButton");
    double closed = now();
    hb.runSeconds(0.9);
    EXPECT_EQ(engine().activeSceneName(), "game1_voiceidentify");
    hb.runSeconds(0.2);
    ASSERT_EQ(engine().activeSceneName(), "activityselectionscreen");
    EXPECT_EQ(countHeard("click", closed, closed + 0.01), 1);

    // Into the game again, and home.
    hb.runSeconds(0.6);
    tap("GameButton0");
    hb.runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "game1_voiceidentify");
    hb.runSeconds(0.5);
    tap("HomeButton");
    hb.runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");

    EXPECT_EQ(scenes, (std::vector<std::string>{"splash", "menuscreen", "activityselectionscreen",
                                                "game1_voiceidentify", "game1_voiceidentify",
                                                "activityselectionscreen", "game1_voiceidentify",
                                                "menuscreen"}));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace pipoca::game::testing
