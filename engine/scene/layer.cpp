/*
 * Gives a layer the window's size, so a view must be open before one is built, and keeps preloaded
 * files alive through shared pointers that need not know their type.
 */
#include "engine/scene/layer.h"

#include "engine/particles/particle_style.h"
#include "engine/scene/director.h"
#include "engine/scene/picture.h"

namespace engine {

Layer::Layer() {
    placed_by_corner = true;
    set_size(director().window_size());
}

void Layer::preload(const std::string& name) {
    if (name.ends_with(".plist")) {
        preloaded.push_back(load_particle_style(name));
    } else {
        preloaded.push_back(load_picture(name));
    }
}

void Layer::preload(std::initializer_list<const char*> names) {
    for (const char* name : names) preload(name);
}

} // namespace engine
