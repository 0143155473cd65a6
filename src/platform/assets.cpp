// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/assets.h"

#include <sys/stat.h>

#include <vector>

#include "platform/audio_clip.h"
#include "platform/family_voice.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/packages.h"
#include "platform/png_check.h"

namespace pipoca::platform {
namespace {
struct AssetState {
    std::string root = "assets";
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    // Held by the scenes that use them, not here: a clip no scene holds any more is freed,
    // so a long session does not end up holding every voice of both languages.
    std::map<std::string, std::weak_ptr<AudioClip>> clips;
    std::map<std::string, bool> clipMissing;
    // Pictures whose package had not come when they were asked for.
    std::vector<std::weak_ptr<Sprite>> awaited;
    std::string familyDir;
    std::function<void(const std::string&)> observer;
};
AssetState& st() {
    static AssetState s;
    return s;
}
// The family's take standing for a generated voice clip, or "" when there is none.
std::string familyTake(const std::string& rel) {
    const std::string& dir = st().familyDir;
    const std::string prefix = "voices/", ext = ".ogg";
    if (dir.empty() || rel.compare(0, prefix.size(), prefix) != 0 || rel.size() <= ext.size() ||
        rel.compare(rel.size() - ext.size(), ext.size(), ext) != 0)
        return "";
    std::string rest = rel.substr(prefix.size(), rel.size() - prefix.size() - ext.size());
    auto slash = rest.find('/');
    if (slash == std::string::npos) return "";
    FamilyVoice takes(dir);
    std::string lang = rest.substr(0, slash), voice = rest.substr(slash + 1);
    return takes.has(lang, voice) ? takes.takePath(lang, voice) : "";
}
}  // namespace

void Assets::setFamilyVoiceDir(const std::string& dir) {
    if (st().familyDir == dir) return;
    st().familyDir = dir;
    st().clips.clear();
    st().clipMissing.clear();
}

void Assets::forget(const std::string& rel) {
    st().clips.erase(rel);
    st().clipMissing.erase(rel);
}

void Assets::setRoot(const std::string& root) {
    st().root = root;
    clearCache();
}
const std::string& Assets::root() {
    return st().root;
}

std::string Assets::resolve(const std::string& rel) {
    // A path with a leading slash bypasses the root.
    if (!rel.empty() && rel[0] == '/') return rel;
    return st().root + "/" + rel;
}

bool Assets::exists(const std::string& rel) {
    struct stat sb;
    return ::stat(resolve(rel).c_str(), &sb) == 0;
}

bool readPngSize(const std::string& path, int& w, int& h) {
    std::vector<uint8_t> b;
    // The signature, the IHDR tag and both sides fit in the first 24 bytes, so the pixels are
    // never read.
    if (!readFileHead(path, 24, b).ok()) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (b[i] != sig[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    // A side with its top bit set comes out negative and fails the first tests, so the casts only
    // see positive numbers. Both outputs may have been written even when the result is false.
    return w > 0 && h > 0 && static_cast<uint32_t>(w) <= kMaxPngSide &&
           static_cast<uint32_t>(h) <= kMaxPngSide;
}

void Assets::observe(std::function<void(const std::string& relative)> observer) {
    st().observer = std::move(observer);
}

std::shared_ptr<Sprite> Assets::sprite(const std::string& rel) {
    if (rel.empty()) return nullptr;
    if (st().observer) st().observer(rel);
    auto& cache = st().sprites;
    auto it = cache.find(rel);
    if (it != cache.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->name = rel;
    s->path = resolve(rel);
    if (!readPngSize(s->path, s->width, s->height)) {
        s->width = s->height = 256;
        if (packages::pending(rel)) {
            // Its package comes before any scene draws it (forgetMissing reads its size).
            st().awaited.push_back(s);
        } else {
            Log::error("Picture " + s->path + " is missing or not a PNG");
            s->missing = true;
        }
    }
    cache[rel] = s;
    return s;
}

std::shared_ptr<AudioClip> Assets::clip(const std::string& rel) {
    if (rel.empty()) return nullptr;
    if (st().observer) st().observer(rel);
    auto& cache = st().clips;
    auto it = cache.find(rel);
    if (it != cache.end()) {
        if (auto held = it->second.lock()) return held;
        cache.erase(it);
    }
    if (st().clipMissing.count(rel)) return nullptr;  // one error line per file, not per play
    std::shared_ptr<AudioClip> c;
    std::string take = familyTake(rel);
    if (!take.empty()) {
        c = AudioClip::load(take);  // a damaged take falls back to the voice
        if (c) Log::info("Family voice: " + rel + " plays the family's take");
    }
    if (!c && packages::pending(rel) && !exists(rel)) return nullptr;  // looked for on arrival
    if (!c) c = AudioClip::load(resolve(rel));
    if (!c) {
        st().clipMissing[rel] = true;
        return nullptr;
    }
    // Forgotten entries go now and then, so the map stays as small as what is in use.
    if (cache.size() > 64)
        for (auto i = cache.begin(); i != cache.end();)
            i = i->second.expired() ? cache.erase(i) : std::next(i);
    cache[rel] = c;
    return c;
}

bool Assets::readText(const std::string& rel, std::string& out, size_t maxBytes) {
    FileRead r = readFile(resolve(rel), maxBytes, out);
    if (!r.ok()) {
        // On failure the caller gets an empty string, not part of a file.
        out.clear();
        Log::error("Cannot read " + resolve(rel) + ": " + r.error);
        return false;
    }
    return true;
}

void Assets::forgetMissing() {
    st().clipMissing.clear();
    std::vector<std::weak_ptr<Sprite>> still;
    for (auto& w : st().awaited) {
        auto s = w.lock();
        if (!s) continue;
        if (!readPngSize(s->path, s->width, s->height)) {
            s->width = s->height = 256;
            still.push_back(s);
        }
    }
    st().awaited = std::move(still);
}

void Assets::clearCache() {
    st().awaited.clear();
    st().sprites.clear();
    st().clips.clear();
    st().clipMissing.clear();
}

}  // namespace pipoca::platform
