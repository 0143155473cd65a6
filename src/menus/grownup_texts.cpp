#include "menus/grownup_texts.h"

#include "app/language.h"
#include "content/catalogue_file.h"

namespace pipoca::game {

namespace {
const char* kClass = "GrownUpsTexts";
}

std::string grownupText(const std::string& key) {
    const CatalogueFile& f = CatalogueFile::forClass(kClass);
    std::vector<std::string> both = f.texts(kClass, key);
    if (!f.requireLength(kClass, key, both.size(), 2)) return "";
    return both[isPortuguese() ? 1 : 0];
}

std::string numberInWords(int n) {
    const CatalogueFile& f = CatalogueFile::forClass(kClass);
    std::string field = isPortuguese() ? "numberWords_Por" : "numberWords";
    std::vector<std::string> words = f.texts(kClass, field);
    if (n < 0 || !f.requireLength(kClass, field, words.size(), static_cast<size_t>(n) + 1))
        return std::to_string(n);
    return words[static_cast<size_t>(n)];
}

std::shared_ptr<platform::AudioClip> grownupVoice(const std::string& name) {
    return CatalogueFile::forClass(kClass).voice(kClass, name);
}

}  // namespace pipoca::game
