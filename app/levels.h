// The scenes that the application can open. activities/levels.cpp says what they are.
#pragma once

#include "app/globals.h"
#include "engine/scene/layer.h"

namespace cuddleton {

constexpr int level_count = 7;

std::unique_ptr<Scene> title_scene();

/// A new scene of the level from 1 to 7; null for any other number.
std::unique_ptr<Scene> level_scene(int level);

/// The scene factory of every screen and activity: a new scene whose only child is a new `ScreenLayer`.
template <class ScreenLayer> std::unique_ptr<Scene> make_scene() {
    auto scene = std::make_unique<Scene>();
    scene->add(std::make_unique<ScreenLayer>());
    return scene;
}

} // namespace cuddleton
