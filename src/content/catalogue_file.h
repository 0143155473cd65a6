// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's reader of the generated catalogue files (catalogue/<name>.json under the asset
// root, listed in catalogue/manifest.json): for each component class, its fields by the names
// the components use, already resolved to picture paths, clip paths, texts and numbers.
// Strict: a missing file, class or field gives one error line naming the file, the class and
// the field, and an empty result (a missing picture or clip then draws nothing or stays
// silent), so a scene always builds; nothing throws.
// A field said in every language (an item's voice or name) is a map of language code -> value
// in the file: it reads in the current language where that language reads the plain fields
// (column 0 of the language table), and in the table's first language otherwise, since a
// language that reads the `_Por` twins hears its own there; `perLanguage` reads every row's.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pipoca::platform {
struct Sprite;
class AudioClip;
}  // namespace pipoca::platform

namespace pipoca::game {

class CatalogueFile {
  public:
    // The file that catalogue/manifest.json names for a component class, read once per asset
    // root and kept. An unknown class gives one error line and an empty catalogue.
    static const CatalogueFile& forClass(const std::string& cls);

    // False (with one error line) if the file is missing or not a catalogue.
    bool load(const std::string& relative);
    // The same from text already read; `name` stands for the file in error lines.
    bool loadText(const std::string& name, const std::string& text);
    bool loaded() const { return loaded_; }
    const std::string& file() const { return file_; }

    // Paths of a field of the given kind ("pictures", "clips", "texts"); a single value
    // comes back as a list of one.
    std::vector<std::string> strings(const std::string& cls, const char* kind,
                                     const std::string& name) const;
    std::string string(const std::string& cls, const char* kind, const std::string& name) const;
    bool number(const std::string& cls, const std::string& name, double& out) const;
    bool has(const std::string& cls, const char* kind, const std::string& name) const;
    // A single-valued field in each language of the table, by row (empty where it has none).
    std::vector<std::string> perLanguage(const std::string& cls, const char* kind,
                                         const std::string& name) const;

    std::vector<std::shared_ptr<platform::Sprite>> pictures(const std::string& cls,
                                                            const std::string& name) const;
    std::shared_ptr<platform::Sprite> picture(const std::string& cls,
                                              const std::string& name) const;
    std::vector<std::shared_ptr<platform::AudioClip>> clips(const std::string& cls,
                                                            const std::string& name) const;
    std::shared_ptr<platform::AudioClip> clip(const std::string& cls,
                                              const std::string& name) const;
    // The clip in the language the child plays in: `name`, or its twin `name_Por`.
    std::shared_ptr<platform::AudioClip> voice(const std::string& cls,
                                               const std::string& name) const;
    std::vector<std::string> texts(const std::string& cls, const std::string& name) const {
        return strings(cls, "texts", name);
    }
    // A field's clips decoded into `out` when `decode`; otherwise `out` stays as it is and the
    // entries are only counted, so a scene need not decode voices it never speaks to check them.
    size_t clipsOrCount(const std::string& cls, const std::string& name, bool decode,
                        std::vector<std::shared_ptr<platform::AudioClip>>& out) const;
    // A single number comes back as a list of one; non-numbers in a list read as 0.
    std::vector<float> numbers(const std::string& cls, const std::string& name) const;

    // A list of ids, each a whole number from lo to hi. One that is not (99 where there are
    // two, -1, a fraction) gives one error line naming the file, the class, the field and the
    // entry, and reads as `fallback`.
    std::vector<int32_t> ids(const std::string& cls, const std::string& name, int32_t lo,
                             int32_t hi, int32_t fallback) const;

    // An array shorter than what uses it: one error line naming the file, the class and the
    // field ("has 0 entries, needs at least 4"). True when `have` is enough.
    bool requireLength(const std::string& cls, const std::string& name, size_t have,
                       size_t need) const;
    // The same for parallel lists (pictures, voices, names) that must each cover `need`
    // items: a line for every one that falls short.
    struct Listed {
        const char* name;
        size_t have;
    };
    bool requireLengths(const std::string& cls, std::initializer_list<Listed> lists,
                        size_t need) const;

  private:
    const nlohmann::json* field(const std::string& cls, const char* kind, const std::string& name,
                                bool quiet = false) const;
    void fail(const std::string& cls, const std::string& name, const std::string& why) const;

    std::string file_;
    nlohmann::json root_;
    bool loaded_ = false;
};

}  // namespace pipoca::game
