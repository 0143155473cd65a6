// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A double tap on a screen's Back or Home never quits the game: the second tap lands in the
// menu, which takes no press at first and keeps Exit away from every other screen's buttons.

#include "menu_fixture.h"
#include "platform/script.h"
#include "platform/ui.h"

namespace pipoca::game::testing {
namespace {

using platform::Vec2;

TEST_F(MenuTest, ADoubleTapOnBackOrHomeNeverQuits) {
    struct Origin {
        const char* scene;
        const char* button;
    } origins[] = {
        {scenes::kActivitySelection, "BackButton"},
        {scenes::kVoiceIdentify, "HomeButton"},
        {scenes::kVoiceIdentify, "BackButton"},
    };
    for (const auto& o : origins) {
        for (int gap : {0, 1, 2, 5, 10, 17, 18, 19, 30, 60, 90, 120}) {
            SCOPED_TRACE(std::string(o.scene) + " " + o.button + ", " + std::to_string(gap) +
                         " frames apart");
            boot();
            gm().currentSceneType = SceneTypes::eSceneType::scn_Colors;
            gm().PrevSceneName = scenes::kMenu;
            gm().HomeSceneName = scenes::kMenu;
            open(o.scene);
            hb().runSeconds(1);
            Vec2 p;
            ASSERT_TRUE(platform::objectScreenCentre(engine(), o.button, p));
            // Raw input, as fast as a finger: the helpers would wait for the menu to settle.
            auto& in = engine().input();
            auto tap = [&] {
                in.mouseMove(p);
                in.mouseButton(true, p);
                hb().step();
                in.mouseButton(false, p);
                hb().step();
            };
            tap();
            hb().runFrames(gap);
            ASSERT_EQ(engine().activeSceneName(), scenes::kMenu);
            tap();
            hb().runFrames(2);
            EXPECT_FALSE(hb().app().quitRequested);
        }
    }
}

// Where a finger lands after leaving any screen by its top-left buttons, the menu has no Exit.
TEST_F(MenuTest, ExitIsNotUnderAnyOtherScreensNavigationButtons) {
    openMenu();
    platform::Vec3 c[4];
    find("ExitButton")->getWorldCorners(c);
    auto under = [&](Vec2 p) {
        return p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y;
    };
    for (const char* scene : {scenes::kActivitySelection, scenes::kVoiceIdentify}) {
        gm().currentSceneType = SceneTypes::eSceneType::scn_Colors;
        open(scene);
        hb().runSeconds(1);
        engine().forEachObject([&](platform::GameObject* o) {
            auto* b = o->getComponent<platform::Button>();
            if (!b || !o->hasRect()) return;
            platform::Vec3 r[4];
            o->getWorldCorners(r);
            Vec2 centre{(r[0].x + r[2].x) / 2, (r[0].y + r[2].y) / 2};
            EXPECT_FALSE(under(centre)) << scene << ": " << o->name();
        });
        openMenu();
    }
}

}  // namespace
}  // namespace pipoca::game::testing
