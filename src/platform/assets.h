// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and clips by path relative to the asset root, shared: a clip is decoded once for
// as long as something holds it, and freed when nothing does.
// A missing or unreadable file gives one error line and a neutral result (a picture that
// draws as a soft placeholder-free blank, or no clip, which plays silence); never a crash.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pipoca::platform {

class AudioClip;

constexpr size_t kMaxTextAssetBytes = 16u << 20;

// A picture file. The backend that draws turns it into a texture on first use.
struct Sprite {
    std::string path;  // absolute path of the PNG
    std::string name;  // relative path as asked for
    int width = 0, height = 0;
    bool missing = false;
    float pixelsPerUnit = 100;
};

class Assets {
  public:
    static void setRoot(const std::string& root);
    static const std::string& root();
    static std::string resolve(const std::string& relative);
    static bool exists(const std::string& relative);

    static std::shared_ptr<Sprite> sprite(const std::string& relative);
    static std::shared_ptr<AudioClip> clip(const std::string& relative);
    // Reads a whole text file; false (and one error line) if it can't, if it is not a regular
    // file or if it is larger than `maxBytes` (the catalogues are well under 1 MiB).
    static bool readText(const std::string& relative, std::string& out,
                         size_t maxBytes = kMaxTextAssetBytes);
    static void clearCache();
    // Where a family's takes are kept (see family_voice.h); empty: the generated voices only.
    // A take of "voices/<lang>/<voice>.ogg" found there is the clip asked for, so every length
    // the games wait on is the take's own.
    static void setFamilyVoiceDir(const std::string& dir);
    // Forgets one clip, so the next ask reads it again: a take just recorded or deleted.
    static void forget(const std::string& relative);
    // Files that were missing are looked for again: the browser fetches a category's pictures
    // and voices when it is first opened, after catalogues may have named them. Pictures asked
    // for before their package came take their real size now, in place.
    static void forgetMissing();
    // Told every picture and clip asked for, cached or not: the check that each browser
    // package holds what the scenes of its category ask for. Empty: nobody is told.
    static void observe(std::function<void(const std::string& relative)> observer);
};

// Reads width and height from a PNG header; false if the file is not a PNG (or a picture
// larger than any loader accepts).
bool readPngSize(const std::string& path, int& w, int& h);

}  // namespace pipoca::platform
