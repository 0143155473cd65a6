// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the grown-ups' pages are drawn with, so every page of the corner looks alike: a
// left-aligned line of ink, a pill button with a one-line label and the big cream page card.

#include <string>

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game {

platform::GameObject* cornerLabel(platform::Scene& s, platform::GameObject* parent,
                                  const std::string& name, const std::string& text, float size,
                                  platform::Vec2 pos, platform::Vec2 box, bool bold);
// Returns its card; `label` gets the label's text when asked for.
platform::GameObject* cornerPill(platform::Scene& s, platform::GameObject* parent,
                                 const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                 platform::Color color, const std::string& text,
                                 platform::Text** label = nullptr);
platform::GameObject* cornerPage(platform::Scene& s, platform::GameObject* canvas,
                                 platform::Vec2 size);

}  // namespace pipoca::game
