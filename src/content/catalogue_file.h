// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A generated catalogue file (catalogue/<name>.json under the asset root, listed in
// catalogue/manifest.json), parsed once. It only finds a class's body; what the fields mean and
// which type each has is the business of CatalogueReader (content/catalogue_reader.h), which
// reads a class into typed rows and checks it against them.

#include <nlohmann/json.hpp>
#include <string>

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

    // The object a class holds ("pictures", "clips", ... by field name), or null.
    const nlohmann::json* classBody(const std::string& cls) const;

  private:
    std::string file_;
    nlohmann::json root_;
    bool loaded_ = false;
};

}  // namespace pipoca::game
