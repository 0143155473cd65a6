// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads one class of a catalogue file into typed C++ fields, and checks the class against
// them. A catalogue's schema is the list of `read` calls its loader makes: each names a field
// of the file once, and the type of the destination says which kind it must be (a picture, a
// clip, a text, a number) and whether one value or a list. A single value where a list is
// asked reads as a list of one.
//
// Strict, and never fatal: a field the file lacks, or holds as another kind or shape, is one
// error line naming the file, the class and the field, and leaves the destination empty (a
// missing picture draws nothing, a missing clip stays silent), so a scene always builds.
// `finish` gives one line for each field of the class that the schema never read, so a field
// renamed on one side only is named at load, not found missing at play. A class the file does
// not hold is one line, once.
//
// A field said in every language (an item's voice or name) is a map of language code -> value
// in the file: it reads in the current language where that language reads the plain fields
// (column 0 of the language table), and in the table's first language otherwise, since a
// language that reads the `_Por` twins hears its own there.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/handles.h"

namespace pipoca::game {

class CatalogueFile;

class CatalogueReader {
  public:
    enum class Kind { Pictures, Clips, Texts, Numbers };

    CatalogueReader(const CatalogueFile& file, std::string cls);
    // The class's file, found through the manifest.
    explicit CatalogueReader(const std::string& cls);

    bool loaded() const;
    const std::string& file() const;

    void read(const std::string& name, SpriteRef& out);
    void read(const std::string& name, std::vector<SpriteRef>& out);
    void read(const std::string& name, Clip& out);
    void read(const std::string& name, std::vector<Clip>& out);
    void read(const std::string& name, std::string& out);
    void read(const std::string& name, std::vector<std::string>& out);
    void read(const std::string& name, int32_t& out);
    void read(const std::string& name, std::vector<float>& out);
    // A list of clips of which only the entries `decode` accepts are decoded: the others stay
    // null but keep their places, so the list's length is checked whichever scene loads,
    // without decoding voices the scene never speaks.
    void readSome(const std::string& name, std::vector<Clip>& out,
                  const std::function<bool(size_t)>& decode);
    void read(const std::string& name, std::vector<Clip>& out, bool decode);
    // A list of ids, each a whole number from lo to hi. One that is not (99 where there are
    // two, -1, a fraction) gives one error line naming the entry, and reads as `fallback`.
    void readIds(const std::string& name, std::vector<int32_t>& out, int32_t lo, int32_t hi,
                 int32_t fallback);
    // The clip in the language the child plays in: `name`, or its twin `name_Por`. Both are
    // the schema's; only the one spoken is decoded.
    void voice(const std::string& name, Clip& out);
    // The paths of a picture or clip field, unopened (a picture whose name says something).
    std::vector<std::string> paths(const std::string& name, Kind kind);
    // A single-valued field in each language of the table, by row (empty where it has none).
    std::vector<std::string> perLanguage(const std::string& name, Kind kind);
    // A field the content keeps for its authors only (a review picture): known, not read.
    void skip(const std::string& name);

    // An array shorter than what uses it: one error line ("has 0 entries, needs at least 4").
    // True when `have` is enough.
    bool require(const std::string& name, size_t have, size_t need);
    struct Listed {
        const char* name;
        size_t have;
    };
    // The same for parallel lists that must each cover `need` items: a line for each short one.
    bool requireAll(std::initializer_list<Listed> lists, size_t need);

    // One line for every field of the class the schema did not read. True when none.
    bool finish();

  private:
    const nlohmann::json* field(const std::string& name, Kind kind);
    const nlohmann::json* list(const std::string& name, Kind kind);
    std::vector<std::string> strings(const std::string& name, Kind kind);
    std::string single(const std::string& name, Kind kind);
    void fail(const std::string& name, const std::string& why) const;

    const CatalogueFile& file_;
    std::string cls_;
    const nlohmann::json* body_ = nullptr;
    std::set<std::string> known_;
};

}  // namespace pipoca::game
