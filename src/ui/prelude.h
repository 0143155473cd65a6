// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every scene builder starts with: the kit, the engine types a builder names, and short
// names for them in the game's namespace. Include it from builder sources (*_scene.cpp) only;
// controllers and headers spell their types in full.

#include "platform/assets.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "ui/kit.h"
#include "ui/tween_builder.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Assets;
using platform::AudioSource;
using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::LoopType;
using platform::ParticleShape;
using platform::ParticleSystem;
using platform::Scene;
using platform::Text;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4Like;
namespace palette = ui::palette;
namespace ids = ui::ids;

}  // namespace pipoca::game
