// The days of the week: a sunny backdrop, the shared bar with the title, the seven day cards
// in a row along the bottom (each with its name below it), the current one big in the middle,
// and the paging buttons at the bottom corners.

#include "app/game_bar.h"
#include "content/catalogue_file.h"
#include "games/showtell/days_of_week.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr float kRowY = -214;
constexpr float kSpacing = 136;
constexpr float kDaySize = 102;
// The name's font follows the card's size, so the big day's name is big too.
constexpr float kNameFont = 0.21f;

class DayNameFit : public platform::Component {
  public:
    Text* label = nullptr;
    void update() override {
        if (label) label->fontSize = kNameFont * gameObject()->sizeDelta().x;
    }
};

}  // namespace

void buildDaysOfWeekScene(Scene& s) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    GameObject* stage = s.createUI("Stage", canvas);
    stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};

    auto* m = s.createObject("GameManager")->addComponent<DaysOfWeekManager>();
    const char* cls = "DaysOfWeekManager";
    const CatalogueFile& data = CatalogueFile::forClass(cls);
    m->DayOfWeekSprites = data.pictures(cls, "DayOfWeekSprites");
    m->DayOfWeekVOs = data.clips(cls, "DayOfWeekVOs");
    m->DayOfWeekVOs_Por = data.clips(cls, "DayOfWeekVOs_Por");
    m->dayOfWeekTexts = data.texts(cls, "dayOfWeekTexts");
    m->dayOfWeekTexts_por = data.texts(cls, "dayOfWeekTexts_por");
    m->centerZoomPos = {0, 74, 0};
    m->zoomSize = 250;
    m->zoomSpeed = 0.8f;

    // A soft spotlight where the current day comes to stand.
    GameObject* glow = s.createUI("Spotlight", stage);
    glow->rect().anchoredPosition = {0, 50};
    glow->rect().sizeDelta = {420, 380};
    auto* glowImage = glow->addComponent<Image>();
    glowImage->shape = ImageShape::Ellipse;
    glowImage->color = Color::white().withAlpha(0.45f);
    glowImage->raycastTarget = false;
    ui::breathe(glow, 1.05f, 1.6f);

    for (int i = 0; i < 7; ++i) {
        GameObject* day = s.createUI("Day" + std::to_string(i), stage);
        day->rect().anchoredPosition = {(static_cast<float>(i) - 3) * kSpacing, kRowY};
        day->rect().sizeDelta = {kDaySize, kDaySize};
        auto* img = day->addComponent<Image>();
        img->preserveAspect = true;
        img->raycastTarget = false;
        img->shadow = true;
        m->DayOfWeekImages.push_back(img);

        GameObject* name = ui::makeLabel(s, day, "Name", "", kNameFont * kDaySize, {0, 0}, {0, 0},
                                         Color::white(), 4);
        auto& r = name->rect();
        r.anchorMin = {-0.3f, -0.36f};
        r.anchorMax = {1.3f, 0.0f};
        r.sizeDelta = {0, 0};
        auto* text = name->getComponent<Text>();
        text->color = palette::cardColor(i);
        text->outlineColor = palette::ink;
        auto* script = day->addComponent<DayOfWeekButtonScript>();
        script->initScale = kDaySize;
        script->dayText = text;
        day->addComponent<DayNameFit>()->label = text;
    }

    GameBarOptions options;
    options.next = true;
    options.title = " ";
    GameBar bar = placeGameBar(s, canvas, options);
    m->titleText = bar.title;
    m->nextButton = bar.next;
    m->prevButton = ui::makeIconButton(s, canvas, "PrevButton", ui::Icon::Previous, {-548, -246},
                                       140, palette::purple);
    GameBar::onClick(bar.home, [m] { m->GotoHomeScreen(); });
    GameBar::onClick(bar.back, [m] { m->GotoPreviousScreen(); });
    GameBar::onClick(m->nextButton, [m] { m->ShowNextDay(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevDay(); });
}

}  // namespace pipoca::game
