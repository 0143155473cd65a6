// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_content.h"

#include "app/scene_types.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "menus/activity_selection.h"
#include "platform/assets.h"

namespace pipoca::game {

namespace {

// Fills the menu's content from the catalogue. load() returns a new MenuContent, while
// loadActivityContent() writes straight into the screen object it is given. Both open a
// CatalogueReader on a named table, read fields by key and call finish() last. Picture and text
// lists indexed by category, language or game slot are then padded with blanks, but clip lists and
// activity labels keep the length that was read.
constexpr size_t kCategories = static_cast<size_t>(toInt(SceneTypes::eSceneType::scn_CategoryMax));
constexpr size_t kMaxActivities = 4;

template <class T>
void pad(std::vector<T>& v, size_t n) {
    // Only ever lengthens: entries beyond n are kept.
    if (v.size() < n) v.resize(n);
}

void pad(SpriteList& v, size_t n) {
    // A resize would add null pointers; here each added entry is a Sprite of its own that can be
    // dereferenced.
    while (v.size() < n)
        v.push_back(std::make_shared<platform::Sprite>(platform::Sprite{"", "", 0, 0, true, 100}));
}

}  // namespace

MenuContent MenuContent::load() {
    MenuContent c;
    CatalogueReader button("MenuButtonScript");
    button.read("menuButtonSprites", c.menuButtonSprites);
    button.read("buttonNames", c.buttonNames);
    button.read("buttonNames_por", c.buttonNames_por);
    button.read("buttonVOs", c.buttonVOs);
    button.read("buttonVOs_Por", c.buttonVOs_Por);
    std::vector<float> locked;
    button.read("LockedColor", locked);
    // Any count other than four keeps the default colour from the struct.
    if (locked.size() == 4) c.LockedColor = {locked[0], locked[1], locked[2], locked[3]};
    button.finish();
    // The tile builder indexes pictures and names by category without a bounds check, so it relies
    // on this padding.
    pad(c.menuButtonSprites, kCategories);
    pad(c.buttonNames, kCategories);
    pad(c.buttonNames_por, kCategories);

    CatalogueReader sections("MenuScreenScript");
    sections.read("sectionVOs", c.sectionVOs);
    sections.read("sectionVOs_Por", c.sectionVOs_Por);
    sections.finish();

    CatalogueReader labels("MenuLanguageUI");
    labels.read("exitTextTrans", c.exitTextTrans);
    labels.read("rateusTextTrans", c.rateusTextTrans);
    labels.read("englishSectionTrans", c.englishSectionTrans);
    labels.read("numberSectionTrans", c.numberSectionTrans);
    labels.read("scienceSectionTrans", c.scienceSectionTrans);
    labels.finish();
    const size_t kLanguages = game::languages().size();
    // Looping over pointers makes pad() change the fields themselves rather than copies.
    for (auto* v : {&c.exitTextTrans, &c.rateusTextTrans, &c.englishSectionTrans,
                    &c.numberSectionTrans, &c.scienceSectionTrans})
        pad(*v, kLanguages);

    CatalogueReader panel("LanguagePanelScript");
    panel.read("languages", c.languages);
    panel.read("langImages", c.langImages);
    panel.read("langNames", c.langNames);
    panel.read("chooselangTexts", c.chooselangTexts);
    c.voicesMissingVOPaths = panel.perLanguage("voicesMissingVO", CatalogueReader::Kind::Clips);
    panel.skip("voicesMissingVO_Por");  // the table's languages are all in the field above
    panel.finish();
    pad(c.languages, kLanguages);
    pad(c.langImages, kLanguages);
    pad(c.langNames, kLanguages);
    pad(c.chooselangTexts, kLanguages);
    return c;
}

void loadActivityContent(ActivitySelectionSceneScript& screen) {
    CatalogueReader f("ActivitySelectionSceneScript");
    // Sized before the loop because rows write by category index; a category without a row keeps
    // an empty list.
    screen.activityLabels.assign(kCategories, {});
    screen.activityLabels_Por.assign(kCategories, {});
    for (const ActivityCategory& row : activityCategories()) {
        const std::string prefix = row.contentPrefix;
        auto c = static_cast<size_t>(toInt(row.category));
        // The row holds a pointer to member, which picks the list of the screen to fill.
        SpriteList& thumbs = screen.*row.thumbs;
        f.read(prefix + "ThumbSprites", thumbs);
        pad(thumbs, kMaxActivities);
        f.read(prefix + "Labels", screen.activityLabels[c]);
        f.read(prefix + "Labels_Por", screen.activityLabels_Por[c]);
    }
    f.finish();
}

}  // namespace pipoca::game
