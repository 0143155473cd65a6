// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the scenes need, as the browser page would have to bring it: the monkey plays every
// row of the scene table in both languages, and every clip asked for and every picture drawn is
// written with the categories the page would have fetched by then (the load gate asks for a
// category's packages before any scene past the menu; a fresh start is a fresh page with none).
//   asset_trace ASSET_DIR SECONDS > trace.txt
// Lines: "category NAME" for every category there is, then "ask KEYS LANG PATH", KEYS the
// categories fetched so far joined by ',' ('-' for none), LANG the language in use (en, pt).
// scripts/web/check_packages.py reads it against packages.json.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/scene_types.h"
#include "menus/activity_selection.h"
#include "monkey/monkey.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/packages.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scene_table.h"

using namespace pipoca;
using namespace pipoca::game;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: asset_trace ASSET_DIR SECONDS [SHARD SHARDS]\n");
        return 2;
    }
    platform::Assets::setRoot(argv[1]);
    double seconds = std::atof(argv[2]);
    // The checker runs several of these at once, each on every SHARDS-th scene of the table.
    const size_t shard = argc == 5 ? std::strtoul(argv[3], nullptr, 10) : 0;
    const size_t shards = argc == 5 ? std::max<size_t>(1, std::strtoul(argv[4], nullptr, 10)) : 1;

    for (int32_t c = 0; c < toInt(SceneTypes::eSceneType::scn_CategoryMax); ++c)
        std::cout << "category " << sceneTypeName(static_cast<SceneTypes::eSceneType>(c)) << "\n";

    // A new engine is a new visit of the page: nothing fetched yet. (A new engine may take
    // the old one's address; its clock starting again tells it apart.)
    const platform::Engine* visit = nullptr;
    double lastTime = 0;
    std::set<std::string> fetched;
    auto sameVisit = [&] {
        const platform::Engine* now = platform::Engine::current();
        double t = now ? now->time() : 0;
        if (now != visit || t < lastTime) {
            visit = now;
            fetched.clear();
        }
        lastTime = t;
    };
    platform::packages::install({[&](const std::string& key) {
                                     sameVisit();
                                     fetched.insert(key);
                                     return platform::packages::State::Ready;
                                 },
                                 [](const std::string&) { return false; }});
    std::set<std::string> seen;
    const std::string root = platform::Assets::root() + "/";
    auto record = [&](std::string rel) {
        // Some scenes ask by the full path; the page knows files by their place in the tree.
        if (rel.compare(0, root.size(), root) == 0) rel = rel.substr(root.size());
        sameVisit();
        // As the load gate does before every scene but the page's own (the monkey opens its
        // first scene directly, past the gate).
        const platform::Engine* e = platform::Engine::current();
        if (const char* key = e ? categoryFetchedFor(e->activeSceneName()) : nullptr)
            fetched.insert(key);
        std::string keys;
        for (const auto& k : fetched) keys += (keys.empty() ? "" : ",") + k;
        std::string line = (keys.empty() ? "-" : keys) + " " +
                           (LanguageData::currentLanguage == "POR" ? "pt" : "en") + " " + rel;
        if (seen.insert(line).second) std::cout << "ask " << line << "\n";
    };
    // A clip is decoded when it is asked for; a picture only matters once it is drawn (the
    // catalogues name other categories' pictures too, which the page then leaves pending).
    platform::Assets::observe([&](const std::string& rel) {
        if (rel.size() < 4 || rel.compare(rel.size() - 4, 4, ".png") != 0) record(rel);
    });
    auto shown = [&](platform::Engine& e) {
        e.forEachObject([&](platform::GameObject* o) {
            if (auto* im = o->getComponent<platform::Image>();
                im && im->isActiveAndEnabled() && im->sprite &&
                im->shape == platform::ImageShape::Sprite)
                record(im->sprite->name);
            if (auto* r = o->getComponent<platform::SpriteRenderer>();
                r && r->isActiveAndEnabled() && r->sprite)
                record(r->sprite->name);
            if (auto* p = o->getComponent<platform::ParticleSystem>();
                p && p->isActiveAndEnabled() && p->sprite && p->isPlaying())
                record(p->sprite->name);
        });
    };

    char tmpl[] = "/tmp/pipoca-asset-trace-XXXXXX";
    std::string data = mkdtemp(tmpl);
    auto table = scenes::sceneTable();
    for (size_t i = shard; i < table.size(); i += shards) {
        for (const char* lang : {"ENG", "POR"}) {
            // The monkey's faults are the monkey test's to report; here only what is asked for.
            std::vector<std::string> faults;
            testing::Monkey monkey(table[i], lang, 7000 + i * 2 + (lang[0] == 'P'), data);
            monkey.afterFrame = shown;
            monkey.runThrough(seconds, faults);
        }
    }
    platform::Assets::observe(nullptr);
    std::filesystem::remove_all(data);
    return 0;
}
