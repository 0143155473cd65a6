#pragma once
// Reads the generated catalogue files (catalogue/<name>.json under the asset root), whose
// fields are already resolved to picture paths, clip paths, texts and numbers, and fills the
// identify-objects catalogue from them. Strict: a missing file, class or field gives one error
// line naming the file, the class and the field, and leaves the field empty; nothing throws.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"

namespace pipoca::game {

class GeneratedCatalogue {
  public:
    // False (with one error line) if the file is missing or not a catalogue.
    bool load(const std::string& relative);
    bool loaded() const { return loaded_; }
    const std::string& file() const { return file_; }

    // Paths of a field of the given kind ("pictures", "clips", "texts"); a single value
    // comes back as a list of one.
    std::vector<std::string> strings(const std::string& cls, const char* kind,
                                     const std::string& name) const;
    std::string string(const std::string& cls, const char* kind, const std::string& name) const;
    bool number(const std::string& cls, const std::string& name, double& out) const;
    bool has(const std::string& cls, const char* kind, const std::string& name) const;

    std::vector<SpriteRef> pictures(const std::string& cls, const std::string& name) const;
    SpriteRef picture(const std::string& cls, const std::string& name) const;
    std::vector<Clip> clips(const std::string& cls, const std::string& name) const;
    Clip clip(const std::string& cls, const std::string& name) const;

  private:
    const nlohmann::json* field(const std::string& cls, const char* kind, const std::string& name,
                                bool quiet = false) const;
    void fail(const std::string& cls, const std::string& name, const std::string& why) const;

    std::string file_;
    nlohmann::json root_;
    bool loaded_ = false;
};

// Fills `data` from catalogue/game_data.json. Pictures and names of every category are set;
// voices only for the category with introduction slot `onlySlot` (and that slot's two
// introductions), since a scene serves one category and decoding every voice of the game would
// cost seconds and tens of megabytes. No slot loads every voice; slot -1 (a category the
// catalogue does not serve) loads none but the authored introduction.
bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot = std::nullopt,
                  const std::string& file = "catalogue/game_data.json");

}  // namespace pipoca::game
