#pragma once
// Reads one generated catalogue file (catalogue/<name>.json under the asset root): for each
// component class, its fields resolved to picture paths, texts and numbers. Strict: a file,
// class or field that is missing or of the wrong kind gives one error line naming the file,
// the class and the field, and an empty result, so a scene still builds.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pipoca::platform {
struct Sprite;
}

namespace pipoca::game {

class CatalogueFile {
  public:
    // False (with one error line) if the file is missing or not a catalogue.
    bool load(const std::string& relative);
    bool loaded() const { return loaded_; }

    std::vector<std::shared_ptr<platform::Sprite>> pictures(const std::string& cls,
                                                            const std::string& field) const;
    std::vector<std::string> texts(const std::string& cls, const std::string& field) const;
    std::vector<float> numbers(const std::string& cls, const std::string& field) const;

  private:
    // The value of cls.field in the section of that kind ("pictures", "texts"...), or null.
    const nlohmann::json* field(const std::string& cls, const char* kind,
                                const std::string& name) const;
    std::vector<std::string> strings(const std::string& cls, const char* kind,
                                     const std::string& name) const;
    void fail(const std::string& cls, const std::string& name, const std::string& why) const;

    std::string file_;
    nlohmann::json root_;
    bool loaded_ = false;
};

}  // namespace pipoca::game
