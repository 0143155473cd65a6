// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two shared handles every game layer passes around: a sound clip and a picture. The
// assets own them; holders keep them alive for as long as a scene shows or plays them.

#include <memory>

namespace pipoca::platform {
class AudioClip;
struct Sprite;
}  // namespace pipoca::platform

namespace pipoca::game {

using Clip = std::shared_ptr<platform::AudioClip>;
using SpriteRef = std::shared_ptr<platform::Sprite>;

}  // namespace pipoca::game
