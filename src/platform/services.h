#pragma once
// Things the platform does for the game that differ per backend.

#include <map>
#include <string>
#include <vector>

namespace pipoca::platform {

class AppServices {
  public:
    virtual ~AppServices() = default;
    virtual void quit() = 0;
    virtual void openURL(const std::string& url) = 0;
};

// Records requests instead of acting on them: the headless backend and tests.
class RecordingAppServices : public AppServices {
  public:
    void quit() override { quitRequested = true; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    bool quitRequested = false;
    std::vector<std::string> openedURLs;
};

// String settings from the settings file and the command line (addresses, switches).
class Settings {
  public:
    std::string get(const std::string& key, const std::string& def = "") const {
        auto it = values_.find(key);
        return it == values_.end() ? def : it->second;
    }
    bool getBool(const std::string& key, bool def = false) const;
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // "key = value" lines, '#' comments. Missing file: nothing, silently. Bad line: one error.
    bool loadFile(const std::string& path);

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace pipoca::platform
