// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_content.h"

#include "app/scene_types.h"
#include "app/texts.h"
#include "content/catalogue_file.h"
#include "menus/activity_selection.h"
#include "platform/assets.h"

namespace pipoca::game {

namespace {

constexpr size_t kCategories = static_cast<size_t>(toInt(SceneTypes::eSceneType::scn_CategoryMax));
constexpr size_t kMaxActivities = 4;

template <class T>
void pad(std::vector<T>& v, size_t n) {
    if (v.size() < n) v.resize(n);
}

void pad(SpriteList& v, size_t n) {
    while (v.size() < n)
        v.push_back(std::make_shared<platform::Sprite>(platform::Sprite{"", "", 0, 0, true, 100}));
}

}  // namespace

MenuContent MenuContent::load() {
    MenuContent c;
    const std::string button = "MenuButtonScript";
    const CatalogueFile& f = CatalogueFile::forClass(button);
    c.menuButtonSprites = f.pictures(button, "menuButtonSprites");
    c.buttonNames = f.texts(button, "buttonNames");
    c.buttonNames_por = f.texts(button, "buttonNames_por");
    std::vector<float> locked = f.numbers(button, "LockedColor");
    if (locked.size() == 4) c.LockedColor = {locked[0], locked[1], locked[2], locked[3]};
    pad(c.menuButtonSprites, kCategories);
    pad(c.buttonNames, kCategories);
    pad(c.buttonNames_por, kCategories);

    const std::string labels = "MenuLanguageUI";
    c.exitTextTrans = f.texts(labels, "exitTextTrans");
    c.rateusTextTrans = f.texts(labels, "rateusTextTrans");
    c.englishSectionTrans = f.texts(labels, "englishSectionTrans");
    c.numberSectionTrans = f.texts(labels, "numberSectionTrans");
    c.scienceSectionTrans = f.texts(labels, "scienceSectionTrans");
    const size_t kLanguages = game::languages().size();
    for (auto* v : {&c.exitTextTrans, &c.rateusTextTrans, &c.englishSectionTrans,
                    &c.numberSectionTrans, &c.scienceSectionTrans})
        pad(*v, kLanguages);

    const std::string panel = "LanguagePanelScript";
    c.languages = f.texts(panel, "languages");
    c.langImages = f.pictures(panel, "langImages");
    c.langNames = f.texts(panel, "langNames");
    c.chooselangTexts = f.texts(panel, "chooselangTexts");
    c.voicesMissingVOPaths = f.perLanguage(panel, "clips", "voicesMissingVO");
    pad(c.languages, kLanguages);
    pad(c.langImages, kLanguages);
    pad(c.langNames, kLanguages);
    pad(c.chooselangTexts, kLanguages);
    return c;
}

void loadActivityContent(ActivitySelectionSceneScript& screen) {
    const std::string cls = "ActivitySelectionSceneScript";
    const CatalogueFile& f = CatalogueFile::forClass(cls);
    screen.activityLabels.assign(kCategories, {});
    screen.activityLabels_Por.assign(kCategories, {});
    for (const ActivityCategory& row : activityCategories()) {
        const std::string prefix = row.contentPrefix;
        auto c = static_cast<size_t>(toInt(row.category));
        SpriteList& thumbs = screen.*row.thumbs;
        thumbs = f.pictures(cls, prefix + "ThumbSprites");
        pad(thumbs, kMaxActivities);
        screen.activityLabels[c] = f.texts(cls, prefix + "Labels");
        screen.activityLabels_Por[c] = f.texts(cls, prefix + "Labels_Por");
    }
}

}  // namespace pipoca::game
