#pragma once
// The texts and voices of the grown-ups' corner (assets/ui/grownups.json), in the language the
// child plays in, decided when asked.

#include <memory>
#include <string>

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

// The text of `key` ("gate.title") in the current language; "" (one error line) if missing.
std::string grownupText(const std::string& key);
// A number from 0 to 9 in words.
std::string numberInWords(int n);
// The clip `name` or its twin `name_Por`.
std::shared_ptr<platform::AudioClip> grownupVoice(const std::string& name);

}  // namespace pipoca::game
