// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matching scenes opened on the headless engine, with handles on their parts and the
// moves a child makes: choose a card, join a pair, play a whole round.

#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "content/match_game_data.h"
#include "games/common/game_over_dialog.h"
#include "games/matching/match_count_game.h"
#include "games/matching/match_game.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {

using Scene = SceneTypes::eSceneType;

class MatchTest : public SceneTest {
  protected:
    // Opens a matching scene for a category as the activity button would. The tutorial is
    // marked as seen unless `firstEver`.
    platform::HeadlessBackend& open(Scene scene, const std::string& lang = "ENG",
                                    uint64_t seed = 20240611, bool firstEver = false) {
        auto& hb = launch(seed);
        auto& app = GameManagerScript::Instance();
        if (!firstEver) engine().prefs().setInt(app.saveprefix_tutMatchGameTutorialShown, 1);
        const char* name =
            scene == Scene::scn_Numbers ? scenes::kMatchCounting : scenes::kMatchMaking;
        enterAs(name, {scene,
                       SceneTypes::eActivityType::act_MatchingGame,
                       {},
                       scenes::kActivitySelection,
                       lang});
        hb.start(name);
        hb.runFrames(1);
        return hb;
    }
    // Opens the scene and waits for the cards to settle.
    void openSettled(Scene scene, const std::string& lang = "ENG", uint64_t seed = 20240611) {
        open(scene, lang, seed);
        hb().runSeconds(1.2);
    }

    MatchRoundManager* round() {
        if (auto* m = find<MatchGameManager>()) return m;
        return find<MatchCountGameManager>();
    }
    MatchGameManager* game() { return find<MatchGameManager>(); }
    MatchCountGameManager* count() { return find<MatchCountGameManager>(); }
    MatchGameData* data() { return find<MatchGameData>(); }

    MatchButtonBase* left(int row) {
        auto* o = engine().find("LeftButton" + std::to_string(row));
        return o ? o->getComponent<MatchButtonBase>() : nullptr;
    }
    MatchButtonBase* right(int row) {
        auto* o = engine().find("RightButton" + std::to_string(row));
        return o ? o->getComponent<MatchButtonBase>() : nullptr;
    }
    platform::Color colorOf(MatchButtonBase* b) {
        if (auto* s = dynamic_cast<MatchButtonScript*>(b))
            if (s->TextOptionBGImage && s->TextOptionBGImage->activeSelf())
                return s->TextOptionBGImage->getComponent<platform::Image>()->color;
        return b->gameObject()->getComponent<platform::Image>()->color;
    }
    bool enabled(MatchButtonBase* b) { return b->isEnabled(); }
    bool pulsing(MatchButtonBase* b) {
        for (auto* t : b->gameObject()->getComponents<platform::TweenAnimation>())
            if (t->id == "YOYO" && t->isPlaying()) return true;
        return false;
    }

    // The right row that pairs with left row `row`, and one that does not (-1: none left).
    int partnerRow(int row) {
        for (int r = 0; r < 4; ++r)
            if (MatchGameManager::isPartner(left(row)->buttonID, right(r)->buttonID)) return r;
        return -1;
    }
    int wrongRow(int row) {
        for (int r = 0; r < 4; ++r)
            if (r != partnerRow(row) && enabled(right(r))) return r;
        return -1;
    }
    std::vector<int> leftItems() {
        std::vector<int> v;
        for (int i = 0; i < 4; ++i) v.push_back(left(i)->buttonID);
        return v;
    }
    std::vector<int> sortedItems() {
        auto v = leftItems();
        std::sort(v.begin(), v.end());
        return v;
    }

    void tapLeft(int row) { tap("LeftButton" + std::to_string(row)); }
    void tapRight(int row) { tap("RightButton" + std::to_string(row)); }
    // One attempt by taps; then the line's time (2 s covers a wrong one).
    void join(int l, int r, double settle = 2.1) {
        tapLeft(l);
        tapRight(r);
        hb().runSeconds(settle);
    }
    // A whole round with `rights` right pairs (0, 1, 2 or 4: the last pair of a round with
    // three right ones is always right), wrong pairs first.
    void playRound(int rights) {
        int wrongs = 4 - rights;
        std::vector<int> rows{0, 1, 2, 3};
        // The wrong ones: each of the first `wrongs` left rows joins the next one's partner.
        std::vector<int> partners;
        for (int i = 0; i < 4; ++i) partners.push_back(partnerRow(i));
        for (int i = 0; i < wrongs; ++i) join(i, partners[(i + 1) % wrongs]);
        for (int i = wrongs; i < 4; ++i) join(i, partners[i]);
    }
    // Opens the dialog after a round and presses one of its buttons, then waits for the
    // next set to slide in.
    void afterRound(const std::string& dialogButton) {
        hb().runSeconds(3.0);  // countdown, stars
        tap(dialogButton);
        hb().runSeconds(2.0);
    }
};

}  // namespace pipoca::game::testing
