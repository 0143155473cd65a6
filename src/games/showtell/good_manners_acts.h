// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten scenes of the good-manners story and the settings they play in: who stands where,
// what they hold and what they do, drawn from the story's cast of pictures.

#include <functional>
#include <string>

#include "games/showtell/good_manners_figures.h"

namespace pipoca::game::story {

// The story's pictures by name ("grandpa", "teddy", ...).
using Cast = std::function<SpriteRef(const std::string&)>;

// What the crossing scene hands to its GrandpaScript.
struct CrossingParts {
    GameObject* grandpa = nullptr;  // carries the "walking" state machine and "walkin"
    GameObject* kid = nullptr;      // carries the "kidstand" state machine
};

// The manners the story has drawn scenes for: the catalogue's lists hold one entry each.
constexpr int kMannerCount = 10;

// Fills `stage` (a full-screen object, centre origin) with manner `index`'s scene.
void buildMannerStage(Scene& s, GameObject* stage, int index, const Cast& cast,
                      CrossingParts* crossing);

// The things that make a drawn setting a place (windows, trees, a blackboard), over its picture.
// `setting` is the picture's name: "kitchen", "room", "bathroom", "park", "street", "school".
void dressSetting(Scene& s, GameObject* background, const std::string& setting, const Cast& cast);

// Feet of every figure stand on this line, above the sentence banner.
constexpr float kGroundY = -222;
// The grandfather's walk: where it starts and ends, and how long it takes.
constexpr float kGrandpaFromX = -780;
constexpr float kGrandpaToX = -30;
constexpr float kGrandpaWalk = 3.6f;

}  // namespace pipoca::game::story
