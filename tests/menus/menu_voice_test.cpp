// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu says where the child is, in the child's language: a section's name when the child
// changes to it (not on the quiet return to the remembered one), and a category's name as the
// screen it opens appears; the newest name stops the last.

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "menus/menu_button.h"
#include "menus/menu_content.h"
#include "menus/menu_screen.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {
namespace {

using Scn = SceneTypes::eSceneType;

class MenuVoiceTest : public SceneTest {
  protected:
    MenuScreenScript* openMenu(const std::string& lang) {
        openAs("menuscreen", {{}, {}, {}, scenes::kMenu, lang});
        hb().runSeconds(1.0);
        return find<MenuScreenScript>();
    }
    MenuButtonScript* tile(Scn category) {
        MenuButtonScript* found = nullptr;
        engine().forEachObject(
            [&](platform::GameObject* o) {
                if (auto* b = o->getComponent<MenuButtonScript>())
                    if (b->sceneType == category) found = b;
            },
            false);
        return found;
    }
    int heardClip(const Clip& clip, double from) const {
        int n = 0;
        for (const auto& s : heardSince(from)) n += clip && s.clipObject == clip.get();
        return n;
    }
    bool stillSaying(const Clip& clip) {
        for (auto* s : SoundManager::GetInstance()->sfxSources())
            if (s->clip() == clip && s->isPlaying()) return true;
        return false;
    }
};

TEST_F(MenuVoiceTest, ATabSaysItsSectionAndTheNewestNameStopsTheLast) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        bool por = std::string(lang) == "POR";
        auto* menu = openMenu(lang);
        ASSERT_NE(menu, nullptr);
        const auto& mine = por ? menu->sectionVOs_Por : menu->sectionVOs;
        const auto& other = por ? menu->sectionVOs : menu->sectionVOs_Por;
        ASSERT_EQ(mine.size(), 3u);
        ASSERT_TRUE(mine[1] && mine[2] && mine[0]);
        double t = now();
        tap("TabNumber");
        hb().runFrames(2);
        EXPECT_EQ(heardClip(mine[1], t), 1);
        EXPECT_EQ(heardClip(other[1], t), 0);
        // Two quick tabs: only the last one's name is still being said.
        tap("TabScience");
        hb().runFrames(2);
        tap("TabEnglish");
        hb().runFrames(2);
        EXPECT_FALSE(stillSaying(mine[2]));
        EXPECT_TRUE(stillSaying(mine[0]));
        EXPECT_EQ(menu->currentSection, 0);
    }
}

TEST_F(MenuVoiceTest, OpeningACategorySaysItsNameUnlessItsSceneIntroducesItself) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        bool por = std::string(lang) == "POR";
        openMenu(lang);
        MenuButtonScript* fruits = tile(Scn::scn_Fruits);
        ASSERT_NE(fruits, nullptr);
        auto index = static_cast<size_t>(toInt(Scn::scn_Fruits));
        Clip name = (por ? fruits->buttonVOs_Por : fruits->buttonVOs).at(index);
        ASSERT_NE(name, nullptr);
        double t = now();
        fruits->loadNextScreen();
        hb().runFrames(3);
        EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
        EXPECT_EQ(heardClip(name, t), 1);
        EXPECT_TRUE(stillSaying(name)) << "the name goes on into the screen it opens";

        // Back on the menu, it slides quietly to the remembered section.
        GameManagerScript::Instance().setPreviousMenuActiveSection(2);
        hb().key(platform::Key::Escape);
        hb().runSeconds(1.5);
        ASSERT_EQ(engine().activeSceneName(), "menuscreen");
        auto* menu = find<MenuScreenScript>();
        EXPECT_EQ(menu->currentSection, 2);
        for (const auto& clip : por ? menu->sectionVOs_Por : menu->sectionVOs)
            EXPECT_EQ(heardClip(clip, t), 0);

        // The story opens with its own introduction: no name over it.
        MenuButtonScript* manners = tile(Scn::scn_GoodManners);
        ASSERT_NE(manners, nullptr);
        std::vector<Clip> names = manners->buttonVOs;  // the tile goes with the menu
        names.insert(names.end(), manners->buttonVOs_Por.begin(), manners->buttonVOs_Por.end());
        t = now();
        manners->loadNextScreen();
        hb().runFrames(3);
        EXPECT_EQ(engine().activeSceneName(), "activity_goodmanners");
        for (const auto& clip : names) EXPECT_EQ(heardClip(clip, t), 0);
    }
}

// The activity screen's ribbon says the category's name again when tapped.
TEST_F(MenuVoiceTest, TheActivityRibbonSaysTheCategorysName) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        openAs(scenes::kActivitySelection, {Scn::scn_Shapes, {}, {}, scenes::kMenu, lang}, 2);
        MenuContent content = MenuContent::load();
        auto index = static_cast<size_t>(toInt(Scn::scn_Shapes));
        bool por = std::string(lang) == "POR";
        Clip name = (por ? content.buttonVOs_Por : content.buttonVOs).at(index);
        Clip other = (por ? content.buttonVOs : content.buttonVOs_Por).at(index);
        ASSERT_NE(name, nullptr);
        double t = now();
        tap("TitleRibbon");
        hb().runFrames(2);
        EXPECT_EQ(heardClip(name, t), 1);
        EXPECT_EQ(heardClip(other, t), 0);
        EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
    }
}

}  // namespace
}  // namespace pipoca::game::testing
