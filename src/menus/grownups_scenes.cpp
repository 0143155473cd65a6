// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes "grownupsscreen" (the grown-ups' settings), "creditsscreen" and "goodbyescreen":
// a soft playroom, the bar's home and back, and one big cream card of rows or lines.

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/grownup_settings.h"
#include "app/language.h"
#include "app/texts.h"
#include "menus/corner_parts.h"
#include "menus/grownup_texts.h"
#include "menus/grownups_screen.h"
#include "menus/menu_look.h"
#include "menus/menu_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// The fill of a switch that is off and of each language that is not the current one.
constexpr Color kOff = Color::hex(0xadb5bd);
// Two columns of rows, each control at least 90 high: 48 CSS pixels on a phone held sideways.
constexpr float kRowHeight = 125;
// The columns are centred at -296 and 296, so two rows of 580 leave 12 between them and reach 586
// from the middle, inside the half width of 600 of the card.
constexpr float kRowWidth = 580;
// A row is drawn 119 high, so a control of 90 keeps 14.5 free above and below.
constexpr float kControl = 90;
// Measured from the middle of the row: -290 + 18 = -272.
constexpr float kTextLeft = -kRowWidth / 2 + 18;

}  // namespace

// Each row gets its controls, bound to the screen script, and a refresh function pushed to
// screen->rows. The script runs those functions in start() and after each change, which is why
// values, switch labels and fills are left blank or grey here. A new control needs both parts, or
// it would never show its setting.
void buildGrownUpsScene(Scene& s, const SceneContext&) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Playroom);
    GameObject* canvas = ui::makeCanvas(s, "GrownUpsCanvas", 1);
    // Made before the controls because their handlers capture this pointer.
    auto* screen = s.createObject("GrownUpsController")->addComponent<GrownUpsScreenScript>();
    screen->clickSFX = platform::Assets::clip("sfx/click.ogg");

    GameBarOptions bar;
    bar.title = text("corner.title");
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, screen);

    GameObject* credits = cornerPill(s, canvas, "CreditsButton", {505, 295}, {230, 90},
                                     palette::purple, text("corner.credits"));
    ui::buttonOf(credits)->onClick.push_back([screen] { screen->OpenCredits(); });

    GameObject* card = cornerPage(s, canvas, {1200, 530});
    // `key` names the setting for grownups::change and isOn; `text` is a text key, and the same
    // key with ".what" gives the explanation. `kind` picks the control and the room left for the
    // words. The order matters: the first four entries fill the left column, the next four the
    // right.
    struct Def {
        const char* key;
        const char* text;
        enum { Volume, Language, Switch, Voice } kind;
    } defs[] = {
        {"sfx_volume", "corner.sfx", Def::Volume},
        {"music_volume", "corner.music", Def::Volume},
        {"lang", "corner.language", Def::Language},
        {"family_voice", "corner.voice", Def::Voice},
        {"fullscreen", "corner.fullscreen", Def::Switch},
        {"web_links", "corner.links", Def::Switch},
        {"hindi_enabled", "corner.hindi", Def::Switch},
        {"classroom", "corner.classroom", Def::Switch},
    };
    // Centres four lines on the card: 187.5, 62.5, -62.5 and -187.5.
    float top = kRowHeight * 1.5f;
    int i = 0;
    for (const Def& d : defs) {
        // Sound, language and the family's voice on the left; the switches on the right.
        int column = i / 4, line = i % 4;
        float y = top - kRowHeight * static_cast<float>(line);
        // A string of its own, so that the handlers below can keep a copy after the loop has moved
        // on.
        std::string key = d.key;
        GameObject* row = s.createUI(std::string("Row_") + d.key, card);
        ui::place(row, {0.5f, 0.5f}, {column == 0 ? -296.f : 296.f, y},
                  {kRowWidth, kRowHeight - 6});
        if (line % 2 == 0) {
            // Every other row on a faint band, so a line's control is easy to follow.
            auto* band = row->addComponent<Image>();
            band->shape = ImageShape::RoundedRect;
            band->cornerRadius = 18;
            band->color = palette::yellow.withAlpha(0.14f);
            // The band is only decoration, so it must not take taps.
            band->raycastTarget = false;
        }
        // The name, and under it what the row does, in the room its control leaves.
        float controlLeft = d.kind == Def::Volume     ? -5.f
                            : d.kind == Def::Language ? -15.f
                            : d.kind == Def::Voice    ? -25.f
                                                      : 125.f;
        // controlLeft is the left edge of the row's first control, for example 200 - 75 = 125 for
        // a plain switch. With a gap of 18 the words get 125 - 18 + 272 = 379 there, but only 249
        // beside a volume. A control that moves or changes width needs its controlLeft changed
        // too.
        float textWidth = controlLeft - 18 - kTextLeft;
        float textX = kTextLeft + textWidth / 2;
        cornerLabel(s, row, "Name", text(d.text), 26, {textX, 33}, {textWidth, 34}, true);
        GameObject* what = cornerLabel(s, row, "What", text(std::string(d.text) + ".what"), 19,
                                       {textX, -22}, {textWidth, 70}, false);
        // Keeps a short explanation close under the name instead of in the middle of its box of
        // 70.
        what->getComponent<Text>()->valign = platform::TextVAlign::Top;

        if (d.kind == Def::Volume) {
            // The three parts sit almost edge to edge: minus ends at 85, the value spans 87 to 183
            // and plus starts at 185.
            GameObject* minus = cornerPill(s, row, key + "_less", {40, 0}, {kControl, kControl},
                                           palette::blue, "\xE2\x88\x92");
            GameObject* value =
                ui::makeLabel(s, row, key + "_value", "", 30, {135, 0}, {96, 56}, palette::ink, 0);
            GameObject* plus = cornerPill(s, row, key + "_more", {230, 0}, {kControl, kControl},
                                          palette::blue, "+");
            ui::buttonOf(minus)->onClick.push_back(
                [screen, key] { screen->StepVolume(key, -GrownUpsScreenScript::kVolumeStep); });
            ui::buttonOf(plus)->onClick.push_back(
                [screen, key] { screen->StepVolume(key, GrownUpsScreenScript::kVolumeStep); });
            Text* t = value->getComponent<Text>();
            // Reads the setting again each time, so it shows the level after StepVolume has held
            // it between 0 and 100: plus at 100 stays at "100%".
            screen->rows.push_back({key, [t, key] {
                                        int v = key == "music_volume" ? grownups::musicVolume()
                                                                      : grownups::sfxVolume();
                                        t->text = std::to_string(v) + "%";
                                    }});
        } else if (d.kind == Def::Language) {
            std::vector<platform::Image*> fills;
            const auto& table = languages();
            for (size_t k = 0; k < table.size(); ++k) {
                std::string code = table[k].id;
                // Pills of 140 stand 150 apart. The second one ends at 205 + 70 = 275, and the row
                // itself ends at 290, so the row has room for two.
                GameObject* b =
                    cornerPill(s, row, "Language" + code, {55.f + 150.f * static_cast<float>(k), 0},
                               {140, kControl}, palette::blue, table[k].name);
                ui::buttonOf(b)->onClick.push_back(
                    [screen, code] { screen->ChooseLanguage(code); });
                // Kept in the order of languages(), since the refresh below matches fill and
                // language by index.
                fills.push_back(b->getComponent<Image>());
            }
            // Choosing another language reloads the whole scene, so the new choice turns green
            // when the rebuilt screen refreshes in start().
            screen->rows.push_back({key, [fills] {
                                        const auto& table = languages();
                                        for (size_t k = 0; k < fills.size(); ++k)
                                            fills[k]->color = table[k].id == currentLanguage().id
                                                                  ? palette::green
                                                                  : kOff;
                                    }});
        } else {
            // The voice row has two controls: this button from -25 to 125, then the same on/off
            // switch as the other rows, narrowed to 140 so that it still ends at 275.
            if (d.kind == Def::Voice) {
                GameObject* open = cornerPill(s, row, "FamilyVoiceButton", {50, 0}, {150, kControl},
                                              palette::purple, text("corner.voice.record"));
                ui::buttonOf(open)->onClick.push_back([screen] { screen->OpenFamilyVoice(); });
            }
            // Filled by cornerPill through its last argument; the refresh below writes On or Off
            // into it.
            Text* label = nullptr;
            GameObject* sw =
                cornerPill(s, row, key + "_switch", {d.kind == Def::Voice ? 205.f : 200.f, 0},
                           {d.kind == Def::Voice ? 140.f : 150.f, kControl}, kOff, "", &label);
            ui::buttonOf(sw)->onClick.push_back([screen, key] { screen->ToggleSetting(key); });
            auto* fill = sw->getComponent<Image>();
            // From here on `line` is the explanation's text, no longer the row number.
            Text* line = what->getComponent<Text>();
            std::string whatKey = std::string(d.text) + ".what";
            screen->rows.push_back(
                {key, [fill, label, line, key, whatKey] {
                     // Asked through isOn because the settings differ: web_links is on by default,
                     // and in a browser full screen follows the page, not the saved value.
                     bool on = GrownUpsScreenScript::isOn(key);
                     fill->color = on ? palette::green : kOff;
                     label->text = text(on ? "corner.on" : "corner.off");
                     // A browser that would not go full screen: said where the row says
                     // what it does.
                     bool refused =
                         key == "fullscreen" && platform::Engine::get().app().fullscreenRefused();
                     // Written at every refresh, so the usual explanation returns once the refusal
                     // is over; the script's update() watches for both changes.
                     line->text = text(refused ? "corner.fullscreen.refused" : whatKey);
                 }});
        }
        ++i;
    }
}

void buildCreditsScene(Scene& s, const SceneContext&) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Playroom);
    GameObject* canvas = ui::makeCanvas(s, "CreditsCanvas", 1);
    auto* page = s.createObject("CreditsController")->addComponent<SimplePageScript>();
    page->sceneName = scenes::kCredits;
    page->clickSFX = platform::Assets::clip("sfx/click.ogg");
    // Holds its own copy of the click and goes to the grown-ups' corner whatever screen was noted
    // as the previous one.
    page->onBack = [click = page->clickSFX] {
        clickThen(click, [] { GameManagerScript::Instance().GotoScene(scenes::kGrownUps); });
    };

    GameBarOptions bar;
    bar.title = text("credits.title");
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, page);

    GameObject* card = cornerPage(s, canvas, {1160, 560});
    const char* lines[] = {"credits.free",    "credits.emoji", "credits.fonts", "credits.voices",
                           "credits.letters", "credits.own",   "credits.code",  "credits.address"};
    // Paired with `lines` by index, so both arrays and the loop's 8 must change together.
    const char* bullets[] = {"\xF0\x9F\x8D\xBF",         "\xF0\x9F\x96\xBC\xEF\xB8\x8F",
                             "\xF0\x9F\x94\xA4",         "\xF0\x9F\x97\xA3\xEF\xB8\x8F",
                             "\xE2\x9C\x8F\xEF\xB8\x8F", "\xF0\x9F\x8E\xB5",
                             "\xF0\x9F\x92\xBB",         "\xF0\x9F\x8C\x90"};
    for (int i = 0; i < 8; ++i) {
        // Eight lines run from 230 down to -218, within the card's half height of 280.
        float y = 230 - 64.f * static_cast<float>(i);
        ui::makeEmoji(s, card, std::string("Bullet") + std::to_string(i), bullets[i], 34,
                      {-520, y});
        // The text starts at 30 - 520 = -490, just right of its bullet.
        cornerLabel(s, card, std::string("Line") + std::to_string(i), text(lines[i]),
                    i == 0 ? 25 : 23, {30, y}, {1040, 50}, i == 0 || i == 7);
    }
}

// This page has no bar: the back key and the one button share a single handler that leads to the
// menu.
void buildGoodbyeScene(Scene& s, const SceneContext&) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Sunset);
    GameObject* canvas = ui::makeCanvas(s, "GoodbyeCanvas", 1);
    auto* page = s.createObject("GoodbyeController")->addComponent<SimplePageScript>();
    page->sceneName = scenes::kGoodbye;
    page->clickSFX = platform::Assets::clip("sfx/click.ogg");
    // Set while the scene is built, because the page's start() plays it, 0.4 s after opening.
    page->voice = grownupVoice("goodbyeVO");
    auto click = page->clickSFX;
    auto again = [click] {
        clickThen(click, [] { GameManagerScript::Instance().GotoScene(scenes::kMenu); });
    };
    page->onBack = again;

    GameObject* card = ui::makeCard(s, canvas, "Page", {0, 20}, {760, 480}, palette::cream, 48);
    ui::popIn(card, 0.45f, 0.6f);
    GameObject* wave = ui::makeEmoji(s, card, "Wave", "\xF0\x9F\x91\x8B", 150, {0, 110});
    ui::breathe(wave, 1.1f, 1.0f);
    GameObject* title = ui::makeLabel(s, card, "Title", text("goodbye.title"), 72, {0, -30},
                                      {680, 100}, palette::yellow, 6);
    title->addComponent<FitText>()->maxFontSize = 72;
    GameObject* play =
        cornerPill(s, card, "PlayAgainButton", {0, -160}, {400, 110}, palette::green, "");
    // Relies on cornerPill naming its text child "Label".
    Text* label = play->find("Label")->getComponent<Text>();
    label->text = std::string("\xE2\x96\xB6 ") + text("goodbye.again");
    ui::buttonOf(play)->onClick.push_back(again);
}

}  // namespace pipoca::game
