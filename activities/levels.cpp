// The table of levels: the only file that names all seven activities.
#include "app/levels.h"

#include "screens/main_screen.h"

namespace cuddleton {

std::unique_ptr<Scene> title_scene() {
    return make_scene<main_screen>();
}

std::unique_ptr<Scene> level_scene(int level) {
    switch (level) {
    default: return nullptr;
    }
}

} // namespace cuddleton
