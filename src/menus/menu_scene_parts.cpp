// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_scene_parts.h"

#include <cmath>

#include "app/grownup_settings.h"
#include "app/language_panel.h"
#include "app/widgets.h"
#include "menus/activity_selection.h"
#include "menus/menu_button.h"
#include "menus/menu_look.h"
#include "menus/menu_screen.h"
#include "menus/web_links.h"
#include "ui/prelude.h"

namespace pipoca::game::menuparts {

using Scn = SceneTypes::eSceneType;

namespace {

// Builds the menu scene in code: section panels full of category tiles, the bars above and below
// them, and the first-start hints. Each build function creates objects, stores pointers to them in
// the menu's scripts and hooks up clicks that call back into those scripts. buildSections() must
// run before buildHints(), which looks up a tile in the first panel. The current section, the
// Hindi setting and the swipe distance are read while building, so they must be set beforehand.
// Click handlers hold raw pointers, so the scripts must live as long as the buttons.
constexpr float kTopBarY = 290;
constexpr float kBottomBarY = -300;
constexpr float kSectionY = -4;  // centre of the band between the bars
constexpr Color kMuted = Color::hex(0xadb5bd);

Color lighter(Color c, float t) {
    // At t = 0.45 each channel moves 45% of the way to white; the alpha is then forced to 1,
    // whatever c had.
    return platform::lerp(c, Color::white(), t).withAlpha(1);
}

// A pill-shaped card button with an emoji (or picture) on the left and a one-line label
// beside it.
struct Pill {
    GameObject* card;
    Text* label;
};
Pill makePill(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
              Color color, const std::string& emoji, const std::string& text) {
    GameObject* card = ui::makeCard(s, parent, name, pos, size, color, size.y / 2);
    float iconX = -size.x / 2 + size.y * 0.55f;
    // Without an emoji the icon's space stays free. The language button uses this: at 210 by 100,
    // iconX is -50, exactly where its flag is placed.
    if (!emoji.empty()) {
        GameObject* e = ui::makeEmoji(s, card, "Icon", emoji, size.y * 0.42f, {iconX, 0});
        // The emoji lies on top of the card, so it must let the press through to the button
        // beneath.
        e->getComponent<Text>()->raycastTarget = false;
    }
    // For a 250 by 100 tab, iconX is -70, the text starts at -30 and is 141 wide, which leaves a
    // margin of 14 at the right edge.
    float textLeft = iconX + size.y * 0.4f;
    float textW = size.x / 2 - 14 - textLeft;
    GameObject* l = ui::makeLabel(s, card, "Label", text, size.y * 0.34f, {textLeft + textW / 2, 0},
                                  {textW, size.y * 0.5f});
    // Labels are often filled in later and change with the language, so the size is fitted at run
    // time, from 34 down to 16 on a pill 100 high.
    auto* fit = l->addComponent<FitText>();
    fit->maxFontSize = size.y * 0.34f;
    fit->minFontSize = 16;
    ui::buttonOf(card);
    return {card, l->getComponent<Text>()};
}

// A gentle bounce towards `towards`: the hints' pointing hands.
void bounce(GameObject* obj, Vec2 from, Vec2 towards) {
    // Each leg takes 0.55 seconds and the yoyo runs the next one backwards, so the hand never
    // jumps back to its start.
    ui::tween(obj, ui::ids::deco("bounce"), TweenProperty::AnchoredPosition, from, towards, 0.55f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo)
        .idleFps(10)
        .restAfter(kHintRestAfter);
}

// A pulsing yellow frame just outside its parent's rect: "tap here". It pulses by its
// opacity, which redraws the same picture, not by its size, which would rescale it.
void glowRing(Scene& s, GameObject* parent, float radius) {
    GameObject* ring = s.createUI("Glow", parent);
    ui::fill(ring, -12);
    auto* img = ring->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = radius;
    // The fill is fully transparent, so only the outline shows and the button inside the frame
    // stays visible.
    img->color = palette::yellow.withAlpha(0.0f);
    img->outlineWidth = 10;
    img->outlineColor = palette::yellow;
    // The ring covers the very button it points at, so it must not take the tap.
    img->raycastTarget = false;
    ring->addComponent<CanvasGroup>();
    ui::fade(ring, ui::ids::deco("glow"), 1.0f, 0.35f, 0.55f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo)
        .idleFps(10)
        .restAfter(kHintRestAfter);
}

void popIn(GameObject* obj, float delay) {
    ui::popIn(obj, 0.4f, 0.6f).delay(delay);
}

}  // namespace

// ---------------------------------------------------------------- sections

const std::vector<SectionDef>& sections() {
    // The position in this list is the section number used for panels, tabs and the menu's arrays,
    // and the loops below count on three entries. Within a section, the order of categories
    // decides slot, colour and pop-in delay. The list is static, so the returned reference stays
    // valid.
    static const std::vector<SectionDef> defs = {
        {"SectionEnglish",
         "\xF0\x9F\x94\xA4",  // ABCD
         palette::red,
         {Scn::scn_Alphabets, Scn::scn_LearnWords, Scn::scn_AlphabetWriting,
          Scn::scn_CursiveWriting, Scn::scn_GoodManners, Scn::scn_AlphabetsSwarHindi,
          Scn::scn_AlphabetsConsonentsHindi, Scn::scn_WordsHindi}},
        {"SectionNumber",
         "\xF0\x9F\x94\xA2",  // 1234
         palette::blue,
         {Scn::scn_Numbers, Scn::scn_Shapes, Scn::scn_Colors, Scn::scn_ConnectTheDots,
          Scn::scn_DaysOfWeek, Scn::scn_MonthsCalendar}},
        {"SectionScience",
         "\xF0\x9F\x94\xAC",  // microscope
         palette::green,
         {Scn::scn_Animals, Scn::scn_Fruits, Scn::scn_Vegetables, Scn::scn_Flowers,
          Scn::scn_BodyParts, Scn::scn_CommunityHelpers}},
    };
    return defs;
}

bool isHindi(Scn c) {
    // These three come last in their section, so hiding them does not move the colours of the
    // others.
    return c == Scn::scn_AlphabetsSwarHindi || c == Scn::scn_AlphabetsConsonentsHindi ||
           c == Scn::scn_WordsHindi;
}

Grid layoutTiles(int n) {
    Grid g;
    // Five tiles give two rows of 316 by 220: three at x -346, 0 and 346 with y 125, then two at x
    // -173 and 173 with y -125. Eight give two rows of four, each 1178 wide. Zero gives no
    // centres.
    int rows = n <= 4 ? 1 : 2;
    // Rounding up puts the odd tile in the top row.
    int perRow = rows == 1 ? n : (n + 1) / 2;
    // Four tiles of 316 would need 1354 with their gaps; at 272 they need 1178.
    g.tileSize = perRow >= 4 ? Vec2{272, 220} : Vec2{316, 220};
    // A single row has the height to itself, so its tiles grow to 280 while the width is capped at
    // 300.
    if (rows == 1) g.tileSize = {std::min(300.f, g.tileSize.x), 280};
    const float gapX = 30, gapY = 30;
    int placed = 0;
    for (int r = 0; r < rows; ++r) {
        int inRow = std::min(perRow, n - placed);
        // Two rows sit 125 above and below the middle and together take 470, which fits the
        // panel's height of 480.
        float y = rows == 1 ? 0 : (r == 0 ? 1 : -1) * (g.tileSize.y + gapY) / 2;
        float width = inRow * g.tileSize.x + (inRow - 1) * gapX;
        for (int i = 0; i < inRow; ++i)
            g.centres.push_back({-width / 2 + g.tileSize.x / 2 + i * (g.tileSize.x + gapX), y});
        placed += inRow;
    }
    return g;
}

namespace {

GameObject* makeCategoryTile(Scene& s, GameObject* panel, Scn category, Vec2 pos, Vec2 size,
                             Color color, const MenuContent& content, MenuScreenScript* menu) {
    // Used below without a bounds check, so the content lists must cover every category, as
    // MenuContent::load() ensures by padding.
    auto idx = static_cast<size_t>(toInt(category));
    GameObject* tile =
        ui::makeTileButton(s, panel, std::string("Button_") + sceneTypeName(category), pos, size,
                           color, content.menuButtonSprites[idx], content.buttonNames[idx]);

    // The picture must exist even when its file is missing: the button fills it at start.
    GameObject* picture = tile->find("Picture");
    if (!picture || !picture->getComponent<Image>()) {
        // For a 316 by 220 tile the caption gets 52.8 and the picture about 120 square, moved up
        // by half the caption so the two do not overlap.
        float captionH = std::min(56.f, size.y * 0.24f);
        float pic = std::min(size.x - 28, size.y - captionH - 28) * 0.86f;
        picture = ui::makePicture(s, tile, "Picture", nullptr, {0, captionH / 2}, {pic, pic});
    }
    if (GameObject* caption = tile->find("Caption")) {
        auto* fit = caption->addComponent<FitText>();
        // The size the caption was made with becomes the ceiling, so fitting can only shrink it.
        fit->maxFontSize = caption->getComponent<Text>()->fontSize;
        fit->minFontSize = 18;
    }

    // A padlock for a locked button, hidden unless something locks it; it shakes when tapped.
    GameObject* lock = ui::makeEmoji(s, tile, "LockIcon", "\xF0\x9F\x94\x92", 48,
                                     {size.x / 2 - 34, size.y / 2 - 34});
    // Restarted through the lock's own components when a locked button is tapped.
    ui::tween(lock, ui::ids::deco("shake"), TweenProperty::Rotation, -18.f, 18.f, 0.08f)
        .loops(6, LoopType::Yoyo)
        .autoPlay(false);
    // Hidden with its shake not playing; the button script gets the lock below and can show it.
    lock->SetActive(false);

    auto* button = tile->addComponent<MenuButtonScript>();
    button->LockedColor = content.LockedColor;
    button->LockIcon = lock;
    // Every tile is given the full lists, in both languages; sceneType says which entry is its
    // own.
    button->menuButtonSprites = content.menuButtonSprites;
    button->buttonNames = content.buttonNames;
    button->buttonNames_por = content.buttonNames_por;
    button->buttonVOs = content.buttonVOs;
    button->buttonVOs_Por = content.buttonVOs_Por;
    button->sceneType = category;
    button->image = picture->getComponent<Image>();

    auto* guard = tile->addComponent<TapGuard>();
    // The same distance the menu uses for swipes, so one gesture is not both a swipe and a tap. It
    // is read once, and later changes to the menu's value do not reach this tile.
    guard->slop = menu->minSwipeDist;
    // TapGuard judges the press in its pointer-up handler, so this relies on that handler running
    // before the click.
    ui::buttonOf(tile)->onClick.push_back([button, guard] {
        if (guard->lastWasTap()) button->loadNextScreen();
    });
    return tile;
}

}  // namespace

void buildSections(Scene& s, GameObject* canvas, MenuScreenScript* menu,
                   const MenuContent& content) {
    GameObject* root = s.createUI("Sections", canvas);
    ui::fill(root);

    // Where a panel rests: off to the left, on screen, off to the right.
    auto marker = [&](const char* name, float x) {
        GameObject* m = s.createUI(name, root);
        // Markers have no picture; only their positions matter, and all three panels share them.
        ui::place(m, {0.5f, 0.5f}, {x, kSectionY}, {10, 10});
        return m;
    };
    // A panel is as wide as the design, so one whole width to the side puts its near edge just at
    // the screen's edge.
    GameObject* left = marker("LeftPanelPos", -platform::kDesignWidth);
    GameObject* centre = marker("CenterPanelPos", 0);
    GameObject* right = marker("RightPanelPos", platform::kDesignWidth);

    const auto& defs = sections();
    for (int i = 0; i < 3; ++i) {
        const SectionDef& def = defs[i];
        GameObject* panel = s.createUI(def.name, root);
        // With section 1 open, section 0 waits at the left, 1 is in the centre and 2 waits at the
        // right.
        float x = i < menu->currentSection    ? left->anchoredPosition().x
                  : i == menu->currentSection ? 0
                                              : right->anchoredPosition().x;
        ui::place(panel, {0.5f, 0.5f}, {x, kSectionY}, {platform::kDesignWidth, 480});
        auto* mover = panel->addComponent<MenuSectionPanelScript>();
        mover->leftPanelScreenPos = left;
        mover->centerPanelScreenPos = centre;
        mover->rightPanelScreenPos = right;
        menu->sectionPanels[i] = mover;

        // The visible tiles are counted first because their number decides the tile size and the
        // rows.
        int shown = 0;
        for (Scn c : def.categories)
            if (!isHindi(c) || menu->isHindiEnabled) ++shown;
        Grid grid = layoutTiles(shown);
        int slot = 0;
        // Spreads the hidden tiles along x: three of them wait at -300, 0 and 300.
        int hidden = 0;
        for (size_t k = 0; k < def.categories.size(); ++k) {
            Scn c = def.categories[k];
            // Must be the same test as in the count above, otherwise slot could run past the end
            // of grid.centres.
            bool visible = !isHindi(c) || menu->isHindiEnabled;
            // Hidden buttons still exist; they wait below the panel, out of the way.
            Vec2 pos = visible ? grid.centres[slot++] : Vec2{-300.f + 300.f * hidden++, -900};
            // The offset of three per section makes the first tiles ask for colours 0, 3 and 6, so
            // sections do not all start with the same index.
            Color color = palette::cardColor(static_cast<int>(k) + i * 3);
            GameObject* tile =
                makeCategoryTile(s, panel, c, pos, grid.tileSize, color, content, menu);
            // Tiles appear one after another: the first at once, the eighth after 0.35 seconds.
            popIn(tile, 0.05f * static_cast<float>(k));
            // Kept whether shown or hidden, so the menu can reach these tiles later.
            if (isHindi(c)) menu->hindiThumbs.push_back(tile);
        }
    }
}

// ---------------------------------------------------------------- top bar

void buildTopBar(Scene& s, GameObject* canvas, MenuScreenScript* menu, MenuLanguageUI* labels) {
    const auto& defs = sections();
    Text** titles[] = {&labels->sectionEnglish, &labels->sectionNumber, &labels->sectionScience};
    const char* names[] = {"TabEnglish", "TabNumber", "TabScience"};
    // Tabs are centred at -265, 0 and 265. The index i must match sections(), since it picks the
    // colour, the label pointer and the section to open.
    for (int i = 0; i < 3; ++i) {
        Pill tab = makePill(s, canvas, names[i], {-265.f + 265.f * i, kTopBarY}, {250, 100},
                            defs[i].color, defs[i].emoji, "");
        auto* toggle = tab.card->addComponent<ToggleButton>();
        // Set while building, so the look's first pass already draws the open section's tab as on.
        toggle->isOn = i == menu->currentSection;
        auto* look = tab.card->addComponent<ToggleLook>();
        look->toggle = toggle;
        // The fill is the pill's own image, so the whole tab changes colour.
        look->fill = tab.card->getComponent<Image>();
        look->onColor = defs[i].color;
        look->offColor = lighter(defs[i].color, 0.45f);
        // The open tab grows to 265 wide and a closed one shrinks to 235, which still leaves 15
        // between neighbours.
        look->onScale = 1.06f;
        look->offScale = 0.94f;
        *titles[i] = tab.label;
        menu->sectionButtons[i] = toggle;
        // A swipe that starts on a tab slides the sections; it must not click the tab too.
        auto* guard = tab.card->addComponent<TapGuard>();
        guard->slop = menu->minSwipeDist;
        // A swipe leaves before the toggle is touched, so the tab's state stays as it was. On a
        // tap the tab is toggled first and the menu is told afterwards.
        ui::buttonOf(tab.card)->onClick.push_back([toggle, menu, i, guard] {
            if (!guard->lastWasTap()) return;
            toggle->Toggle();
            menu->SwitchToNextSection(i);
        });
    }

    // Exit sits in the bottom corner, where no other screen has a button: the top-left corner
    // holds every other screen's home and back, so a double tap there must not quit the game.
    Pill exit = makePill(s, canvas, "ExitButton", {-540, kBottomBarY}, {190, 100}, palette::red,
                         "\xF0\x9F\x9A\xAA", "");  // door
    // The pill is made with an empty label, and the language script holds the Text to fill. Hiding
    // the card below, instead of not building it, keeps this pointer valid.
    labels->exitText = exit.label;
    ui::buttonOf(exit.card)->onClick.push_back([menu] { menu->AskThenExit(); });
    // In a classroom the game closes only through the grown-ups' question (the back key).
    if (grownups::classroom()) exit.card->SetActive(false);

    struct ToggleDef {
        const char* name;
        ui::Icon on, off;
        Color color;
        float x;
        bool music;
    } toggles[] = {
        {"SoundToggle", ui::Icon::Sound, ui::Icon::SoundOff, palette::teal, 465, false},
        {"MusicToggle", ui::Icon::Music, ui::Icon::MusicOff, palette::purple, 580, true},
    };
    for (const auto& d : toggles) {
        GameObject* b = ui::makeIconButton(s, canvas, d.name, d.on, {d.x, kTopBarY}, 100, d.color);
        auto* toggle = b->addComponent<ToggleButton>();
        auto* look = b->addComponent<ToggleLook>();
        look->toggle = toggle;
        look->fill = b->getComponent<Image>();
        look->onColor = d.color;
        look->offColor = kMuted;
        // Relies on the icon button having a child called Icon with a Text; neither is checked.
        look->glyph = b->find("Icon")->getComponent<Text>();
        look->onGlyph = ui::iconGlyph(d.on);
        look->offGlyph = ui::iconGlyph(d.off);
        // The table is gone once this function returns, so the handler captures its own copy of
        // the flag.
        bool music = d.music;
        // The button flips first, then the menu's music or effects handler runs.
        ui::buttonOf(b)->onClick.push_back([toggle, menu, music] {
            toggle->Toggle();
            if (music)
                menu->ToggleMusic();
            else
                menu->ToggleSFX();
        });
        (music ? menu->musicButton : menu->soundButton) = toggle;
    }
}

// ---------------------------------------------------------------- bottom bar

void buildBottomBar(Scene& s, GameObject* canvas, MenuScreenScript* menu,
                    LanguagePanelScript* languagePanel, MenuLanguageUI* labels,
                    const MenuContent& content) {
    // The language button shows the current language's flag and name.
    Pill lang = makePill(s, canvas, "LanguageButton", {-530, kTopBarY}, {210, 100}, palette::purple,
                         "", "");
    // Made without a picture; the panel script receives the image and the label to fill for the
    // current language.
    GameObject* flag = ui::makePicture(s, lang.card, "Flag", nullptr, {-50, 0}, {70, 70});
    languagePanel->langImage = flag->getComponent<Image>();
    menu->languagePanel = languagePanel;
    languagePanel->langText = lang.label;
    // The panel's fade and pop were made with autoPlay off, so each opening has to restart them,
    // after the panel is shown. langSelectPanel is read at the tap, so buildLanguagePanel() must
    // have set it by then.
    ui::buttonOf(lang.card)->onClick.push_back([languagePanel, menu] {
        SoundManager::PlaySFX(menu->ButtonClickSFX, false);
        languagePanel->ShowLanguagePanel();
        platform::Engine::get().tweens().restart(languagePanel->langSelectPanel, ui::ids::kFadeIn);
        // Found by the name buildLanguagePanel() gives it; if the name differs, the panel opens
        // without the pop.
        if (GameObject* card = languagePanel->langSelectPanel->find("Dialog"))
            platform::Engine::get().tweens().restart(card, ui::ids::kScaleIn);
    });

    Pill rate = makePill(s, canvas, "RateButton", {-305, kBottomBarY}, {210, 100}, palette::orange,
                         "\xE2\xAD\x90", "");  // star
    // The label is registered even when the button is hidden below, so the language script has a
    // valid Text in both cases.
    labels->rateusText = rate.label;
    ui::buttonOf(rate.card)->onClick.push_back([menu] { menu->RateTheGame(); });
    if (!grownups::webLinksOn() || weblinks::rateAddress().empty()) rate.card->SetActive(false);

    // The grown-ups' corner: settings and credits, behind the grown-ups' question.
    GameObject* corner = ui::makeIconButton(s, canvas, "GrownUpsButton", ui::Icon::Star,
                                            {-140, kBottomBarY}, 96, kMuted);
    // The star only serves to create the icon button; its glyph is replaced here.
    corner->find("Icon")->getComponent<Text>()->text = "\xE2\x9A\x99\xEF\xB8\x8F";  // gear
    ui::buttonOf(corner)->onClick.push_back([menu] { menu->OpenGrownUpsCorner(); });

    // The dots: drawn circles that grow and turn yellow for the open section.
    GameObject* dots = s.createUI("ScrollDots", canvas);
    ui::place(dots, {0.5f, 0.5f}, {0, kBottomBarY}, {170, 50});
    auto* icon = dots->addComponent<ScrollPositionIcon>();
    // Dots are 50 apart, so a grown one of 36 beside one of 22 still leaves 21 between them.
    icon->scrollActive = {palette::yellow, {36, 36}};
    icon->scrollEmpty = {Color::white().withAlpha(0.75f), {22, 22}};
    for (int i = 0; i < 3; ++i) {
        GameObject* d = s.createUI("Dot", dots);
        ui::place(d, {0.5f, 0.5f}, {-50.f + 50.f * i, 0}, {22, 22});
        auto* img = d->addComponent<Image>();
        img->shape = ImageShape::Ellipse;
        img->outlineWidth = 3;
        img->outlineColor = palette::ink.withAlpha(0.5f);
        img->shadow = true;
        img->raycastTarget = false;
        // Pushed from left to right, so a dot's index is its section number.
        icon->scrollIconImages.push_back(img);
    }
    menu->scrollIcon = icon;

    // The connect-the-dots shortcut, then the grown-up links, smallest first to the edge.
    GameObject* dotsGame = ui::makeIconButton(s, canvas, "ConnectDotsButton", ui::Icon::Play,
                                              {250, kBottomBarY}, 100, palette::yellow);
    const auto& dotsPicture =
        content.menuButtonSprites[static_cast<size_t>(toInt(Scn::scn_ConnectTheDots))];
    // A null picture or one marked missing falls back to a glyph, so the button is not left blank.
    // With a real picture the icon is hidden, since both sit in the middle.
    if (dotsPicture && !dotsPicture->missing) {
        dotsGame->find("Icon")->SetActive(false);
        ui::makePicture(s, dotsGame, "Picture", dotsPicture, {0, 0}, {70, 70});
    } else {
        dotsGame->find("Icon")->getComponent<Text>()->text = "\xE2\x9C\x8F\xEF\xB8\x8F";
    }
    ui::buttonOf(dotsGame)->onClick.push_back([menu] { menu->LoadConnectDotsGame(); });

    struct Link {
        const char* name;
        const char* emoji;
        Color color;
        float x;
        // The handler runs on the menu at a tap, while the address is asked for once, while
        // building, to decide whether the button shows.
        void (MenuScreenScript::*handler)();
        std::string (*address)();
    } links[] = {
        {"QuillowButton", "\xF0\x9F\xA7\xAE", palette::pink, 360,
         &MenuScreenScript::CheckQuillowGame, &weblinks::siblingAddress},  // abacus
        {"MakerButton", "\xF0\x9F\x91\x8D", palette::blue, 470, &MenuScreenScript::FacebookPageOpen,
         &weblinks::makerAddress},  // thumbs up
        {"PrivacyButton", "\xF0\x9F\x9B\xA1\xEF\xB8\x8F", kMuted, 580,
         &MenuScreenScript::onpolicybuttonclicked, &weblinks::privacyAddress},  // shield
    };
    for (const auto& l : links) {
        GameObject* b =
            ui::makeIconButton(s, canvas, l.name, ui::Icon::Star, {l.x, kBottomBarY}, 96, l.color);
        b->find("Icon")->getComponent<Text>()->text = l.emoji;
        // Copied because the links array is local and no longer exists when the tap comes.
        auto handler = l.handler;
        ui::buttonOf(b)->onClick.push_back([menu, handler] { (menu->*handler)(); });
        // Off, in a classroom, or no address that may be opened: no button.
        if (!grownups::webLinksOn() || l.address().empty()) b->SetActive(false);
    }
}

// ---------------------------------------------------------------- hints

void buildHints(Scene& s, GameObject* canvas, MenuScreenScript* menu) {
    const char* hand = "\xF0\x9F\x91\x86";  // pointing up

    // First start: a glowing frame round the alphabets and a hand tapping at it. It lives in
    // the English panel so it slides away with it.
    GameObject* panel = menu->sectionPanels[0]->gameObject();
    // The name must match what makeCategoryTile() builds from "Button_" and the category's name;
    // the result is used without a null check.
    GameObject* alphabets = panel->find("Button_scn_Alphabets");
    // The hint shares the tile's parent, so the tile's position and size can be used as they are,
    // whatever grid was chosen.
    Vec2 at = alphabets->anchoredPosition();
    Vec2 size = alphabets->sizeDelta();
    GameObject* first = s.createUI("TutorialAlphabetClick", panel);
    ui::place(first, {0.5f, 0.5f}, at, size);
    glowRing(s, first, 40);
    GameObject* h1 = ui::makeEmoji(s, first, "Hand", hand, 84, {size.x / 2 - 10, -size.y / 2});
    // On a 316 by 220 tile the hand moves from (148, -130) to (118, -90), up and inwards from the
    // lower right corner.
    bounce(h1, {size.x / 2 - 10, -size.y / 2 - 20}, {size.x / 2 - 40, -size.y / 2 + 20});
    menu->tutorialAlphabetClick = first;

    // Second start: a glowing frame round the next section's tab and a hand tapping at it.
    GameObject* second = s.createUI("TutorialCategoryClick", canvas);
    // Repeats the place and size of the middle tab in buildTopBar(), so the two must be changed
    // together.
    ui::place(second, {0.5f, 0.5f}, {0, kTopBarY}, {250, 100});
    // A radius of half the tab's height follows the pill's round ends.
    glowRing(s, second, 50);
    GameObject* h2 = ui::makeEmoji(s, second, "Hand", hand, 84, {95, -95});
    bounce(h2, {95, -115}, {80, -75});
    menu->tutorialCategoryClick = second;
}

}  // namespace pipoca::game::menuparts
