/*
 * Builds the welcome menu and runs its controller. The builder lays out the card, the bobbing
 * popcorn and an empty greeting, then hands the controller its clips and the greeting's text. On
 * awake the controller prepares language, save file and home scene; on start it sets the music
 * level, starts the music and fills in the greeting.
 */
#include "app/welcome_menu.h"

#include "app/game_manager.h"
#include "app/internet_checker.h"
#include "app/language.h"
#include "app/scene_catalogue.h"
#include "platform/assets.h"
#include "platform/tween.h"
#include "ui/kit.h"

namespace pipoca::game {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4Like;

void WelcomeMenuScript::awake() {
    LanguageData::Init();
    GameManagerScript::Instance().InitSaveFile();
    GameManagerScript::Instance().HomeSceneName = scenes::kMenu;
}

void WelcomeMenuScript::start() {
    GameManagerScript::Instance().CurrentSceneName = scenes::kMenu;
    // Set apart from PlayBGM, which does nothing when the music is already running: on a return to
    // the menu this line alone brings back the menu level.
    SoundManager::SetBGMVolume(SoundManager::MenuBGMVolume);
    SoundManager::PlayBGM(MenuBGMusic);
    if (greetingText) greetingText->text = pick("Let's play!", "Vamos brincar!");
}

void buildWelcomeMenuScene(platform::Scene& scene) {
    GameObject* canvas = ui::makeCanvas(scene, "MenuCanvas", 0);
    ui::makeBackdrop(scene, canvas, ui::Backdrop::Meadow);

    GameObject* card =
        ui::makeCard(scene, canvas, "Card", {0, 10}, {640, 380}, ui::palette::cream, 48);
    card->getComponent<platform::Image>()->raycastTarget = false;
    ui::makeLabel(scene, card, "Title", "Pipoca", 110, {0, 105}, {600, 140}, ui::palette::orange,
                  8);

    // The popcorn bobs gently so the screen never looks frozen.
    GameObject* popcorn = ui::makeEmoji(scene, card, "Popcorn", "\xF0\x9F\x8D\xBF", 100, {0, -30});
    // One full bob takes 1.8 s: 0.9 s up from -38 to -24 and 0.9 s back.
    auto* bob = popcorn->addComponent<platform::TweenAnimation>();
    bob->id = "yoyo";
    bob->property = platform::TweenProperty::AnchoredPosition;
    bob->from = Vec4Like::of(Vec2{0, -38});
    bob->to = Vec4Like::of(Vec2{0, -24});
    bob->duration = 0.9f;
    bob->ease = platform::Ease::InOutSine;
    bob->loops = -1;
    bob->loopType = platform::LoopType::Yoyo;

    GameObject* greeting =
        ui::makeLabel(scene, card, "Greeting", "", 56, {0, -135}, {600, 80}, ui::palette::blue, 5);

    GameObject* controller = scene.createObject("MenuController");
    auto* menu = controller->addComponent<WelcomeMenuScript>();
    // start reads the music and the greeting, so both must be set before it runs.
    menu->MenuBGMusic = platform::Assets::clip("music/bgm.ogg");
    menu->ButtonClickSFX = platform::Assets::clip("sfx/click.ogg");
    menu->greetingText = greeting->getComponent<platform::Text>();
    // Silent unless the player's settings turn the check on.
    controller->addComponent<InternetChecker>();
}

}  // namespace pipoca::game
