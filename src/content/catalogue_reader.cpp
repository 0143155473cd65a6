// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_reader.h"

#include <cmath>

#include "app/texts.h"
#include "content/catalogue_file.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;
using Kind = CatalogueReader::Kind;

namespace {

// Turns the fields of one catalogue class into pictures, clips, texts and numbers, and remembers
// which names were asked for. Reads go through `field`, which notes the name, finds the value in
// the section of its kind and picks the language; `single` and `strings` then check the shape, and
// the picture and clip overloads open the asset. A loader makes its reads and skips first and
// calls `finish` last, because `finish` reports each name not noted by then. This table is indexed
// by the Kind enum, so the two must keep the same order.
const char* const kKinds[] = {"pictures", "clips", "texts", "numbers"};

const char* kindName(Kind kind) {
    return kKinds[static_cast<int>(kind)];
}

}  // namespace

// The class declares cls_ before body_, so the name is already in place when classBody is asked
// for it; swapping the members would use cls_ before it is constructed. file_ is a reference and
// body_ points into the file, so the file must outlive the reader.
CatalogueReader::CatalogueReader(const CatalogueFile& file, std::string cls)
    : file_(file), cls_(std::move(cls)), body_(file.classBody(cls_)) {
    // A file that failed to load has had its own error line, so only a loaded file is blamed for
    // lacking the class.
    if (file.loaded() && !body_) Log::error(file.file() + ": " + cls_ + ": no such catalogue");
}

CatalogueReader::CatalogueReader(const std::string& cls)
    : CatalogueReader(CatalogueFile::forClass(cls), cls) {}

bool CatalogueReader::loaded() const {
    return body_ != nullptr;
}

const std::string& CatalogueReader::file() const {
    return file_.file();
}

void CatalogueReader::fail(const std::string& name, const std::string& why) const {
    Log::error(file_.file() + ": " + cls_ + "." + name + ": " + why);
}

const json* CatalogueReader::field(const std::string& name, Kind kind) {
    // Noted before anything can fail, so a field found under the wrong kind gets its error here
    // and is not reported again as unknown by `finish`.
    known_.insert(name);
    // Silent, because the absence was reported when the reader was made; otherwise each field of
    // an absent class would add a line.
    if (!body_) return nullptr;
    auto section = body_->find(kindName(kind));
    const json* f = nullptr;
    if (section != body_->end() && section->is_object()) {
        auto it = section->find(name);
        if (it != section->end()) f = &*it;
    }
    if (!f) {
        // The search through the other sections only makes the error more exact: a field listed
        // under another kind is still refused.
        for (const char* other : kKinds) {
            auto s = body_->find(other);
            if (s != body_->end() && s->is_object() && s->contains(name)) {
                fail(name, std::string("is among the ") + other + ", not the " + kindName(kind));
                return nullptr;
            }
        }
        fail(name, std::string("missing among the ") + kindName(kind));
        return nullptr;
    }
    // Texts, numbers and lists return here and serve all languages alike; only an object is taken
    // as a map of language codes.
    if (!f->is_object()) return f;
    const Language& current = currentLanguage();
    const std::string& code = current.column == 0 ? current.code : languages().front().code;
    // No other language stands in when the code is absent from the map: the field fails and the
    // caller gets null.
    auto said = f->find(code);
    if (said == f->end()) {
        fail(name, "has nothing in " + code);
        return nullptr;
    }
    return &*said;
}

std::vector<std::string> CatalogueReader::strings(const std::string& name, Kind kind) {
    std::vector<std::string> out;
    const json* f = field(name, kind);
    if (!f) return out;
    if (f->is_string()) return {f->get<std::string>()};
    if (!f->is_array()) {
        fail(name, "not a list");
        return out;
    }
    for (size_t i = 0; i < f->size(); ++i) {
        const json& v = (*f)[i];
        if (!v.is_string()) {
            fail(name + "[" + std::to_string(i) + "]", "not a text");
            // The bad entry becomes an empty text instead of being dropped, so later ones keep
            // their index: "a", 5, "c" reads as "a", "", "c", still in step with parallel lists.
            out.emplace_back();
            continue;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::string CatalogueReader::single(const std::string& name, Kind kind) {
    const json* f = field(name, kind);
    if (!f) return {};
    if (!f->is_string()) {
        fail(name, "not a single value");
        return {};
    }
    return f->get<std::string>();
}

void CatalogueReader::read(const std::string& name, SpriteRef& out) {
    std::string path = single(name, Kind::Pictures);
    out = path.empty() ? nullptr : Assets::sprite(path);
}

void CatalogueReader::read(const std::string& name, std::vector<SpriteRef>& out) {
    out.clear();
    for (const auto& path : strings(name, Kind::Pictures))
        out.push_back(path.empty() ? nullptr : Assets::sprite(path));
}

void CatalogueReader::read(const std::string& name, Clip& out) {
    std::string path = single(name, Kind::Clips);
    out = path.empty() ? nullptr : Assets::clip(path);
}

void CatalogueReader::readSome(const std::string& name, std::vector<Clip>& out,
                               const std::function<bool(size_t)>& decode) {
    std::vector<std::string> paths = strings(name, Kind::Clips);
    // Sized by the paths and cleared to null first, so skipped entries hold null and nothing from
    // an earlier read remains. With three paths and a `decode` that accepts only index 1, the
    // result is null, clip, null.
    out.assign(paths.size(), nullptr);
    for (size_t i = 0; i < paths.size(); ++i)
        if (!paths[i].empty() && decode(i)) out[i] = Assets::clip(paths[i]);
}

void CatalogueReader::read(const std::string& name, std::vector<Clip>& out, bool decode) {
    readSome(name, out, [decode](size_t) { return decode; });
}

void CatalogueReader::read(const std::string& name, std::vector<Clip>& out) {
    read(name, out, true);
}

void CatalogueReader::read(const std::string& name, std::string& out) {
    out = single(name, Kind::Texts);
}

void CatalogueReader::read(const std::string& name, std::vector<std::string>& out) {
    out = strings(name, Kind::Texts);
}

// On a missing or non-numeric field the destination keeps the value it had, so a default set
// beforehand survives. A fraction is cut toward zero: 2.9 reads as 2.
void CatalogueReader::read(const std::string& name, int32_t& out) {
    const json* f = field(name, Kind::Numbers);
    if (!f) return;
    if (!f->is_number()) {
        fail(name, "not a number");
        return;
    }
    out = static_cast<int32_t>(f->get<double>());
}

void CatalogueReader::read(const std::string& name, std::vector<float>& out) {
    out.clear();
    const json* f = field(name, Kind::Numbers);
    if (!f) return;
    if (f->is_number()) {
        out.push_back(f->get<float>());
        return;
    }
    if (!f->is_array()) {
        fail(name, "not a list");
        return;
    }
    // An entry that is not a number reads as 0 and keeps its place, with no error line.
    for (const json& v : *f) out.push_back(v.is_number() ? v.get<float>() : 0.0f);
}

void CatalogueReader::readIds(const std::string& name, std::vector<int32_t>& out, int32_t lo,
                              int32_t hi, int32_t fallback) {
    out.clear();
    const json* f = field(name, Kind::Numbers);
    if (!f) return;
    if (!f->is_array()) {
        fail(name, "not a list");
        return;
    }
    for (size_t i = 0; i < f->size(); ++i) {
        const json& v = (*f)[i];
        // A value that is not a number becomes NaN, so the one test below refuses it too. The
        // range is checked as a double before the cast, so a huge value never reaches it. With ids
        // from 0 to 1, 1 passes, 1.5 fails the floor test and 99 fails the upper bound.
        double d = v.is_number() ? v.get<double>() : std::nan("");
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
            out.push_back(static_cast<int32_t>(d));
            continue;
        }
        fail(name + "[" + std::to_string(i) + "]",
             v.dump() + " is not an id from " + std::to_string(lo) + " to " + std::to_string(hi));
        out.push_back(fallback);
    }
}

void CatalogueReader::voice(const std::string& name, Clip& out) {
    const bool twin = currentLanguage().column != 0;
    // The name not spoken is marked as known, or `finish` would report it. For "titleVO" in a
    // language with a nonzero column, "titleVO" is skipped and "titleVO_Por" is read.
    skip(twin ? name : name + "_Por");
    read(twin ? name + "_Por" : name, out);
}

std::vector<std::string> CatalogueReader::paths(const std::string& name, Kind kind) {
    return strings(name, kind);
}

std::vector<std::string> CatalogueReader::perLanguage(const std::string& name, Kind kind) {
    std::vector<std::string> out;
    // `field` is called for its checks and to note the name; its result covers one language only,
    // so the whole value is fetched again below. A non-null result also proves that the section
    // and the name exist, which the const operator[] needs.
    if (!field(name, kind)) return out;
    const json& all = (*body_)[kindName(kind)][name];
    for (const Language& l : languages()) {
        // A value that is not a map gives an empty text in each row, so the result still has one
        // entry per language.
        auto it = all.is_object() ? all.find(l.code) : all.end();
        out.push_back(it != all.end() && it->is_string() ? it->get<std::string>() : "");
    }
    return out;
}

void CatalogueReader::skip(const std::string& name) {
    known_.insert(name);
}

bool CatalogueReader::require(const std::string& name, size_t have, size_t need) {
    if (have >= need) return true;
    fail(name, "has " + std::to_string(have) + " entries, needs at least " + std::to_string(need));
    return false;
}

bool CatalogueReader::requireAll(std::initializer_list<Listed> lists, size_t need) {
    bool ok = true;
    // `require` stands before `&& ok` so that it runs for each list; the other way round, the
    // first short list would silence the rest.
    for (const Listed& l : lists) ok = require(l.name, l.have, need) && ok;
    return ok;
}

bool CatalogueReader::finish() {
    if (!body_) return false;
    bool clean = true;
    for (const char* kind : kKinds) {
        auto section = body_->find(kind);
        // A class need not have all four sections.
        if (section == body_->end() || !section->is_object()) continue;
        for (const auto& [name, value] : section->items())
            if (!known_.count(name)) {
                fail(name, std::string("unknown field among the ") + kind +
                               " (the game reads no such field)");
                clean = false;
            }
    }
    return clean;
}

}  // namespace pipoca::game
