// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/good_manners.h"

#include "games/showtell/grandpa.h"
#include "platform/animation.h"
#include "platform/tween.h"
#include "showtell_cards_fixture.h"

namespace pipoca::game::testing {
namespace {

using platform::GameObject;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec4Like;

// Lengths in seconds. The tweens are built with them and the tests work out their waits from them,
// so a new value moves both together.
constexpr float kMoveIn = 0.8f;
constexpr float kMoveOut = 0.6f;
constexpr float kWalk = 3.0f;

// Adds a position tween that stays still until something starts it by its id, since autoPlay is
// off. The returned pointer lets the caller hang an onComplete step on it.
TweenAnimation* anim(GameObject* o, const std::string& id, Vec2 from, Vec2 to, float d) {
    auto* t = o->addComponent<TweenAnimation>();
    t->id = id;
    t->property = TweenProperty::AnchoredPosition;
    t->from = Vec4Like::of(from);
    t->to = Vec4Like::of(to);
    t->duration = d;
    t->autoPlay = false;
    return t;
}

std::shared_ptr<platform::AnimationClip> clip(const std::string& name, bool loop) {
    auto c = std::make_shared<platform::AnimationClip>();
    c->name = name;
    c->loop = loop;
    c->length = 0.5f;
    return c;
}

// The story on a bare stage, as the scene wires it: each manner's stage moves in and out,
// backgrounds and the sentence slide by id, the grandfather walks in manner 3.
class MannersTest : public CardsTest {
  protected:
    // Builds one manner per entry of backgroundIds, where 0 means that the manner has no
    // background of its own. The manner with index 3 gets the grandfather, so a test that uses
    // grandpaScript needs at least four entries.
    GoodMannersManager* openStory(std::vector<int32_t> backgroundIds,
                                  const std::string& lang = "ENG") {
        GoodMannersManager* made = nullptr;
        int n = static_cast<int>(backgroundIds.size());
        // The builder writes made and reads backgroundIds by reference, both belonging to this
        // call, so it has to run before openBuilt returns.
        openBuilt(
            [&, n](platform::Scene& s) {
                auto* c = canvas(s);
                auto* m = s.createObject("Manager")->addComponent<GoodMannersManager>();
                m->backgroundIds = backgroundIds;
                for (int i = 0; i < n; ++i) {
                    auto* bg = s.createUI("Background" + std::to_string(i), c);
                    anim(bg, "bgmovein", {1400, 0}, {0, 0}, kMoveIn);
                    anim(bg, "bgmoveout", {0, 0}, {-1400, 0}, kMoveOut);
                    bg->SetActive(false);
                    m->backgroundImages.push_back(bg);
                }
                for (int i = 0; i < n; ++i) {
                    auto* manner = s.createUI("Manner" + std::to_string(i), c);
                    auto* stage = s.createUI("Stage", manner);
                    anim(stage, "movein", {1400, 0}, {0, 0}, kMoveIn);
                    // The end of this tween reports to the manager, which is how a press carries
                    // on to the next manner once the old stage has gone.
                    anim(stage, "moveout", {0, 0}, {-1400, 0}, kMoveOut)->onComplete.push_back([m] {
                        m->OnCurrentMannerMoveoutCompleted();
                    });
                    manner->SetActive(false);
                    // These two lists run in parallel: at index i goodManners holds the whole
                    // manner, which is switched on and off, and transitionObjects its child stage,
                    // which slides.
                    m->goodManners.push_back(manner);
                    m->transitionObjects.push_back(stage);
                    if (i == 3) {
                        auto* grandpa = s.createUI("Grandpa", stage);
                        auto* kid = s.createUI("Kid", stage);
                        auto* g = grandpa->addComponent<platform::Animator>();
                        g->states = {{"idle", clip("idle", true)},
                                     {"walking", clip("walking", true)}};
                        // One bool drives both changes: true leads to the walking state and false
                        // back to idle. Its name must match the one the grandfather test reads
                        // with GetBool.
                        g->transitions = {{"", "walking", "walking", true},
                                          {"", "idle", "walking", false}};
                        g->defaultState = "idle";
                        auto* k = kid->addComponent<platform::Animator>();
                        k->states = {{"kidwave", clip("kidwave", true)},
                                     {"kidstand", clip("kidstand", true)}};
                        k->defaultState = "kidwave";
                        auto* script = manner->addComponent<GrandpaScript>();
                        script->animController = g;
                        script->kidAnimController = k;
                        anim(grandpa, "walkin", {-700, 0}, {-100, 0}, kWalk)
                            ->onComplete.push_back([script] { script->OnWalkCompleted(); });
                        m->grandpaScript = script;
                    }
                }
                auto* text = label(s, c, "Sentence");
                anim(text->gameObject(), "textslidein", {0, -500}, {0, -300}, 0.5f);
                anim(text->gameObject(), "textslideout", {0, -300}, {0, -500}, 0.4f);
                m->titleText = text;
                m->goodMannersTexts = texts("Manner", n);
                m->goodMannersTexts_port = texts("Maneira", n);
                m->goodMannerVOs = clips("manner", n);
                m->goodMannerVOs_Por = clips("maneira", n);
                m->goodMannerIntroVO = toneClip(1.0f, "intro");
                m->goodMannerIntroVO_Por = toneClip(1.0f, "introducao");
                m->buttonClickSFX = toneClip(0.1f, "click");
                m->nextButton = button(s, c, "NextButton", {540, -250});
                auto* pop = m->nextButton->addComponent<TweenAnimation>();
                pop->id = "scalein";
                pop->property = TweenProperty::Scale;
                pop->from = Vec4Like::of(platform::Vec3{0, 0, 1});
                pop->to = Vec4Like::of(platform::Vec3{1, 1, 1});
                pop->duration = 0.4f;
                pop->autoPlay = false;
                m->nextButton->getComponent<platform::Button>()->onClick.push_back(
                    [m] { m->ShowNextManners(); });
                made = m;
            },
            lang);
        return made;
    }
    // Ids for a story in which each manner but the first has its own background. n must be at
    // least 1 for there to be a first entry to clear.
    static std::vector<int32_t> allOwn(int n) {
        std::vector<int32_t> ids(static_cast<size_t>(n), 1);
        ids[0] = 0;
        return ids;
    }
    // Waits for the next button and presses it, then lets the next manner arrive.
    void advance() {
        while (!manager_()->nextButton->activeSelf()) hb().runFrames(1);
        tap("NextButton");
        // Runs 0.05 s past the end of the 0.6 s move-out: the next manner is set up by then, but
        // its 0.8 s move-in has barely begun. Tests that look at sliding positions or count from
        // the set-up rely on this margin.
        hb().runSeconds(kMoveOut + 0.05);
    }
    GoodMannersManager* manager_() { return find<GoodMannersManager>(); }
    // Indexes come out in rising order, so expected lists must be written that way too. A
    // background still sliding in counts as shown, since its active flag is read and not its
    // position.
    std::vector<int> shownBackgrounds(GoodMannersManager* m) {
        std::vector<int> out;
        for (size_t i = 0; i < m->backgroundImages.size(); ++i)
            if (m->backgroundImages[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Gives the index when exactly one manner is active and -2 when none or several are, so a
    // match also proves that the previous manner was switched off.
    int shownManner(GoodMannersManager* m) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < m->goodManners.size(); ++i)
            if (m->goodManners[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -2;
    }
};

TEST_F(MannersTest, TheNextButtonNeverAppearsSoonerThanFiveSeconds) {
    auto* m = openStory(allOwn(10));
    double t0 = now();
    while (!m->nextButton->activeSelf()) hb().runFrames(1);
    EXPECT_GE(now() - t0, 5.0 - 0.02);
    EXPECT_LT(now() - t0, 5.1);
    hb().runFrames(2);
    EXPECT_GT(m->nextButton->localScale().x, 0.0f);
    EXPECT_LT(m->nextButton->localScale().x, 1.0f);  // popping in

    tap("NextButton");
    double press = now();
    EXPECT_FALSE(m->nextButton->activeSelf());
    ASSERT_NE(firstHeard("click", press - 0.05), nullptr);
    while (!m->nextButton->activeSelf()) hb().runFrames(1);
    // The second wait is counted from the press itself, not from the arrival of the new manner
    // about 0.6 s later; at least five seconds must pass again.
    EXPECT_GE(now() - press, 5.0 - 0.02);
    EXPECT_EQ(m->currentManner, 1);
}

TEST_F(MannersTest, TheStoryLoopsBackToTheFirstMannerAndClearsEveryBackgroundAtTheWrap) {
    auto* m = openStory(allOwn(10));
    EXPECT_EQ(shownManner(m), 0);
    EXPECT_TRUE(shownBackgrounds(m).empty());
    EXPECT_EQ(m->titleText->text, "Manner0");
    for (int i = 1; i < 10; ++i) {
        advance();
        ASSERT_EQ(m->currentManner, i);
        EXPECT_EQ(shownManner(m), i);
        EXPECT_EQ(m->titleText->text, "Manner" + std::to_string(i));
        std::vector<int> want{i};
        if (i > 5) want = {5, i};  // the fifth background stays up behind the later ones
        EXPECT_EQ(shownBackgrounds(m), want) << "manner " << i;
    }
    EXPECT_EQ(log.count("Moveout completed"), 9);
    advance();
    EXPECT_EQ(m->currentManner, 0);
    // At the wrap prevManner is back at 0 as well, not at 9, so the new pass starts from the same
    // state as the first.
    EXPECT_EQ(m->prevManner, 0);
    EXPECT_EQ(shownManner(m), 0);
    // Manner 0 has id 0 and shows no background itself, so a 5 or 9 left over from the pass would
    // be seen here.
    EXPECT_TRUE(shownBackgrounds(m).empty());
    EXPECT_EQ(m->titleText->text, "Manner0");
    // The second pass runs as the first.
    advance();
    EXPECT_EQ(shownBackgrounds(m), std::vector<int>{1});
}

TEST_F(MannersTest, BackgroundsFollowTheMannersIds) {
    // 2 has none (hides background 1); 5 is kept up under 6; 7 has none either.
    auto* m = openStory({1, 1, 0, 1, 1, 1, 1, 0});
    EXPECT_EQ(shownBackgrounds(m), std::vector<int>{0});
    // Row i - 1 belongs to manner i. Background 0 stays up until the wrap, while the others, 5
    // apart, go when the next manner comes: 3 is gone once 4 is shown.
    const std::vector<std::vector<int>> want = {{0, 1}, {0},       {0, 3}, {0, 4},
                                                {0, 5}, {0, 5, 6}, {0, 5}};
    for (int i = 1; i < 8; ++i) {
        advance();
        EXPECT_EQ(shownBackgrounds(m), want[static_cast<size_t>(i - 1)]) << "manner " << i;
    }
    advance();  // the wrap: none left, then the first manner's own
    EXPECT_EQ(shownBackgrounds(m), std::vector<int>{0});
    // The backgrounds of manners with their own slide in; the sentence slides in each time.
    auto* bg = m->backgroundImages[0];
    // About 0.05 s of the slide from 1400 has passed since the manner was set up, so the
    // background must still be well to the right.
    EXPECT_GT(bg->anchoredPosition().x, 100);
    hb().runSeconds(kMoveIn);
    EXPECT_NEAR(bg->anchoredPosition().x, 0, 0.5);
}

TEST_F(MannersTest, SentencesAreSpokenAfterTheirDelayInEachLanguage) {
    struct Case {
        std::string lang, prefix, intro;
        // Seconds from the start of the scene to the first sentence. The one-second intro starts
        // at 0.35 and so ends at 1.35, before either 2.0 or 4.0.
        double first;
    };
    for (const auto& c :
         {Case{"ENG", "manner", "intro", 2.0}, Case{"POR", "maneira", "introducao", 4.0}}) {
        SCOPED_TRACE(c.lang);
        auto* m = openStory(allOwn(10), c.lang);
        // Opening has already run a frame, so one step is taken off to reach the start of the
        // scene.
        double t0 = now() - hb().stepSeconds();
        hb().runSeconds(4.5);
        ASSERT_NE(firstHeard(c.intro), nullptr);
        EXPECT_NEAR(firstHeard(c.intro)->start, t0 + 0.35, 0.02);
        ASSERT_NE(firstHeard(c.prefix + "0"), nullptr);
        EXPECT_NEAR(firstHeard(c.prefix + "0")->start, t0 + c.first, 0.02);
        advance();
        // Takes off the extra 0.05 s of advance() and one frame to get back to the moment the
        // move-out ended. From there the second sentence waits 2.0 s in both languages: the longer
        // Portuguese delay is for the first one.
        double setup = now() - 0.05 - hb().stepSeconds();
        EXPECT_EQ(m->titleText->text, (c.lang == "POR" ? "Maneira1" : "Manner1"));
        hb().runSeconds(2.2);
        ASSERT_NE(firstHeard(c.prefix + "1"), nullptr);
        EXPECT_NEAR(firstHeard(c.prefix + "1")->start, setup + 2.0, 0.05);
    }
}

TEST_F(MannersTest, TheGrandfatherWalksInOnEveryPass) {
    auto* m = openStory(allOwn(4));
    auto* g = m->grandpaScript;
    auto* grandpa = g->animController->gameObject();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        while (m->currentManner != 3) advance();
        hb().runFrames(1);
        EXPECT_TRUE(g->animController->GetBool("walking"));
        EXPECT_EQ(g->animController->currentState(), "walking");
        EXPECT_EQ(g->kidAnimController->currentState(), "kidstand");
        float x0 = grandpa->anchoredPosition().x;
        // On the second pass this also shows that the walk started again from -700, as the first
        // one left him at -100.
        EXPECT_LT(x0, -600);
        hb().runSeconds(kWalk / 2);
        EXPECT_GT(grandpa->anchoredPosition().x, x0 + 100);
        hb().runSeconds(kWalk / 2 + 0.1);
        EXPECT_FALSE(g->animController->GetBool("walking"));
        EXPECT_EQ(g->animController->currentState(), "idle");
        EXPECT_NEAR(grandpa->anchoredPosition().x, -100, 0.5);
        advance();
        // Sets the kid waving again, so that kidstand on the second pass has to come from a new
        // change and not from the first pass.
        g->kidAnimController->Play("kidwave");
    }
}

TEST_F(MannersTest, BackKeyOpensTheMenuAtAnyMoment) {
    // Before the intro at 0.35 s, after the first sentence has begun at 2.0 s, and after the next
    // button has appeared at 5 s.
    for (double at : {0.1, 3.0, 6.0}) {
        openStory(allOwn(10));
        hb().runSeconds(at);
        hb().key(platform::Key::Escape);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "menuscreen") << at;
    }
}

}  // namespace
}  // namespace pipoca::game::testing
