// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene "familyvoicescreen": the grown-ups' playroom with one cream page: the group and
// its arrows, the progress line, three clips with their buttons, the message line and the page
// arrows; over it, while a take is made, the 3-2-1 card with the level of what is heard; beside
// the title, the way to the panel that exports and imports every take as one file.

#include "app/game_bar.h"
#include "app/texts.h"
#include "menus/corner_parts.h"
#include "menus/family_voice_screen.h"
#include "menus/menu_look.h"
#include "menus/menu_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// Lays out the family voice page and wires it to its script, which does all the work. Texts that
// change are made empty and handed over as pointers, and the script fills them when it refreshes.
// Button presses go back to the script as a step or as a row number, so the rows must be handed
// over in the order they are drawn. The move panel and the count overlay are built here too, but
// stay hidden until the script shows them.
constexpr Color kOff = Color::hex(0xadb5bd);
// Buttons 90 high: a finger's width (48 CSS px) even on a phone held sideways.
constexpr float kRowStep = 96;
constexpr float kButtonHeight = 90;

// A pill 90 high would set its label at 37.8, too small for a lone arrow sign. Both the size and
// the FitText limit are raised to 52, since the limit would otherwise still hold the text at the
// pill's size.
GameObject* arrow(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, bool forward) {
    Text* label = nullptr;
    GameObject* b = cornerPill(s, parent, name, pos, {96, kButtonHeight}, palette::blue,
                               forward ? "\xE2\x80\xBA" : "\xE2\x80\xB9", &label);
    label->fontSize = 52;
    label->gameObject()->getComponent<FitText>()->maxFontSize = 52;
    return b;
}

}  // namespace

void buildFamilyVoiceScene(Scene& s, const SceneContext&) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Playroom);
    GameObject* canvas = ui::makeCanvas(s, "FamilyVoiceCanvas", 1);
    // The script sits on an object of its own, outside the canvas, so hiding the panel or the
    // overlay does not switch it off.
    auto* screen = s.createObject("FamilyVoiceController")->addComponent<FamilyVoiceScreenScript>();
    screen->clickSFX = Assets::clip("sfx/click.ogg");

    GameBarOptions bar;
    bar.title = text("family.title");
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, screen);

    GameObject* card = cornerPage(s, canvas, {1200, 530});
    // The group, with its arrows either side.
    GameObject* back = arrow(s, card, "GroupBack", {-540, 214}, false);
    GameObject* next = arrow(s, card, "GroupNext", {540, 214}, true);
    ui::buttonOf(back)->onClick.push_back([screen] { screen->StepGroup(-1); });
    ui::buttonOf(next)->onClick.push_back([screen] { screen->StepGroup(1); });
    GameObject* group =
        ui::makeLabel(s, card, "GroupName", "", 32, {0, 222}, {900, 50}, palette::ink, 0);
    group->addComponent<FitText>()->maxFontSize = 32;
    screen->groupText = group->getComponent<Text>();
    GameObject* progress =
        ui::makeLabel(s, card, "Progress", "", 21, {0, 176}, {900, 32}, palette::ink, 0);
    progress->getComponent<Text>()->font = platform::FontFace::Rounded;
    screen->progressText = progress->getComponent<Text>();

    for (int r = 0; r < FamilyVoiceScreenScript::kRowsPerPage; ++r) {
        std::string n = std::to_string(r);
        // Rows 0, 1 and 2 are centred at y = 100, 4 and -92. Each is 92 high, which leaves 4
        // between neighbours and just covers the 90 of a button.
        float y = 100 - kRowStep * static_cast<float>(r);
        GameObject* row = s.createUI("Row" + n, card);
        ui::place(row, {0.5f, 0.5f}, {0, y}, {1140, kRowStep - 4});
        // Every other row gets a faint band, so the eye can follow a line from its text to its
        // buttons.
        if (r % 2 == 0) {
            auto* band = row->addComponent<Image>();
            band->shape = ImageShape::RoundedRect;
            band->cornerRadius = 18;
            band->color = palette::yellow.withAlpha(0.14f);
            band->raycastTarget = false;
        }
        FamilyVoiceScreenScript::RowView v;
        v.row = row;
        v.done = ui::makeEmoji(s, row, "Done" + n, "\xE2\x9C\x85", 30, {-540, 0});
        // The text spans x from -512 to -32 and the first button starts at -27, so a wider box
        // here would run under Listen.
        v.text = cornerLabel(s, row, "Text" + n, "", 28, {-272, 0}, {480, 50}, true)
                     ->getComponent<Text>();
        struct Btn {
            const char* name;
            const char* key;
            float x, w;
            // Centres and widths are chosen together: Listen covers -27 to 123, Record 131 to 281,
            // PlayOurs 290 to 450 and Delete 457 to 557, inside a row that ends at 570. Widening
            // one means moving its neighbours.
            Color color;
        } btns[] = {{"Listen", "family.listen", 48, 150, palette::blue},
                    {"Record", "family.record", 206, 150, palette::red},
                    {"PlayOurs", "family.play", 370, 160, palette::green},
                    {"Delete", "family.delete", 507, 100, palette::orange}};
        for (const Btn& b : btns) {
            GameObject* o = cornerPill(s, row, b.name + n, {b.x, 0}, {b.w, kButtonHeight}, b.color,
                                       text(b.key));
            auto* button = ui::buttonOf(o);
            // Copied into a string for the lambda: the == tests below then compare letters, where
            // two plain char pointers would compare addresses.
            std::string which = b.name;
            button->onClick.push_back([screen, which, r] {
                if (which == "Listen") screen->Listen(r);
                if (which == "Record") screen->Record(r);
                if (which == "PlayOurs") screen->PlayOurs(r);
                if (which == "Delete") screen->Delete(r);
            });
            // The script needs the button to enable or disable it and the picture to grey it out,
            // so both are kept for the two actions that depend on a take being there.
            if (which == "PlayOurs") v.ours = button, v.oursFill = o->getComponent<Image>();
            if (which == "Delete") v.remove = button, v.removeFill = o->getComponent<Image>();
        }
        // The place in `rows` must equal the `r` caught by the lambdas above: the script looks up
        // the clip by the same number for drawing and for presses.
        screen->rows.push_back(v);
    }

    // Ends at x = 135, well short of the page arrows, which begin at 282.
    GameObject* status = cornerLabel(s, card, "Status", "", 22, {-215, -214}, {700, 44}, true);
    screen->statusText = status->getComponent<Text>();
    GameObject* prev = arrow(s, card, "PagePrev", {330, -214}, false);
    GameObject* after = arrow(s, card, "PageNext", {530, -214}, true);
    ui::buttonOf(prev)->onClick.push_back([screen] { screen->StepPage(-1); });
    ui::buttonOf(after)->onClick.push_back([screen] { screen->StepPage(1); });
    GameObject* page =
        ui::makeLabel(s, card, "PageName", "", 22, {430, -214}, {116, 40}, palette::ink, 0);
    page->addComponent<FitText>()->maxFontSize = 22;
    screen->pageText = page->getComponent<Text>();

    // Export and import beside the title, opening their panel.
    GameObject* move = cornerPill(s, canvas, "MoveButton", {468, 280}, {290, kButtonHeight},
                                  palette::purple, text("family.move"));
    ui::buttonOf(move)->onClick.push_back([screen] { screen->OpenMove(); });
    GameObject* panel = s.createUI("MovePanel", canvas);
    ui::fill(panel);
    auto* shade = panel->addComponent<Image>();
    shade->color = palette::ink.withAlpha(0.45f);
    GameObject* moveCard =
        ui::makeCard(s, panel, "MoveCard", {0, -10}, {980, 580}, palette::cream, 44);
    GameObject* title = ui::makeLabel(s, moveCard, "MoveTitle", text("family.move.title"), 36,
                                      {0, 226}, {880, 60}, palette::ink, 0);
    title->addComponent<FitText>()->maxFontSize = 36;
    // Left empty because the wording depends on how files are exchanged; OpenMove fills it in each
    // time.
    screen->moveAbout = cornerLabel(s, moveCard, "MoveAbout", "", 25, {0, 110}, {880, 160}, false)
                            ->getComponent<Text>();
    GameObject* out = cornerPill(s, moveCard, "ExportButton", {-190, -22}, {330, 100},
                                 palette::blue, text("family.export"));
    GameObject* in = cornerPill(s, moveCard, "ImportButton", {190, -22}, {330, 100}, palette::green,
                                text("family.import"));
    ui::buttonOf(out)->onClick.push_back([screen] { screen->Export(); });
    ui::buttonOf(in)->onClick.push_back([screen] { screen->Import(); });
    // The panel has a message line of its own, as the page's status line lies behind the shade
    // while the panel is open.
    screen->moveStatus = cornerLabel(s, moveCard, "MoveStatus", "", 24, {0, -128}, {880, 96}, true)
                             ->getComponent<Text>();
    GameObject* shut = cornerPill(s, moveCard, "MoveClose", {0, -226}, {240, kButtonHeight},
                                  palette::orange, text("family.close"));
    ui::buttonOf(shut)->onClick.push_back([screen] { screen->CloseMove(); });
    screen->movePanel = panel;
    panel->SetActive(false);

    // The count, over everything: a dimmed room (which also takes the taps) and a card.
    GameObject* count = s.createUI("CountOverlay", canvas);
    ui::fill(count);
    auto* dim = count->addComponent<Image>();
    dim->color = palette::ink.withAlpha(0.45f);
    GameObject* countCard =
        ui::makeCard(s, count, "CountCard", {0, 0}, {620, 400}, palette::cream, 44);
    GameObject* say =
        ui::makeLabel(s, countCard, "CountSay", "", 34, {0, 130}, {560, 90}, palette::ink, 0);
    say->addComponent<FitText>()->maxFontSize = 34;
    screen->countSay = say->getComponent<Text>();
    GameObject* number =
        ui::makeLabel(s, countCard, "CountNumber", "3", 150, {0, 0}, {400, 170}, palette::red, 8);
    // The "3" is just a start value; the script writes the count here, and later an hourglass or a
    // microphone.
    screen->countText = number->getComponent<Text>();
    ui::pulse(number, ids::deco("familycount"), 1.08f, 0.5f, -1);
    GameObject* meter = ui::makeCard(s, countCard, "Meter", {0, -140}, {440, 34}, kOff, 17);
    GameObject* level = s.createUI("Level", meter);
    // Inset by 4 on each side: 4 + 432 + 4 makes the meter's 440, and 26 leaves 4 above and below
    // within 34.
    ui::place(level, {0.0f, 0.5f}, {4, 0}, {432, 26});
    // The script shows loudness by scaling x, so the pivot is at the left end; with a centred one
    // the bar would shrink from both sides.
    level->rect().pivot = {0.0f, 0.5f};
    auto* fill = level->addComponent<Image>();
    fill->shape = ImageShape::RoundedRect;
    fill->cornerRadius = 13;
    fill->color = palette::green;
    fill->raycastTarget = false;
    screen->levelBar = level;
    screen->countCard = count;
    count->SetActive(false);
}

}  // namespace pipoca::game
