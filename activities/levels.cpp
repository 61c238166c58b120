// The table of levels: the only file that names all seven activities.
#include "app/levels.h"

#include "activities/bath/baby_bath_view.h"
#include "activities/care/babycare_view.h"
#include "activities/dressup/dressup.h"
#include "activities/feeding/baby_eating_view.h"
#include "activities/indoor/indoor_play.h"
#include "activities/playground/outdoor.h"
#include "activities/sandcastle/sandcastle.h"
#include "screens/main_screen.h"

namespace cuddleton {

std::unique_ptr<Scene> title_scene() {
    return make_scene<main_screen>();
}

// Levels count from 1 to 7, and any other number gives a null pointer, so the caller must test the
// result. Each call builds a new scene, which the caller owns. Renumbering a case changes which
// activity that number opens.
std::unique_ptr<Scene> level_scene(int level) {
    switch (level) {
    case 1: return make_scene<BabyEatingView>();
    case 2: return make_scene<BabycareView>();
    case 3: return make_scene<BabyBathView>();
    case 4: return make_scene<DressupSelection>();
    case 5: return make_scene<indoor_play>();
    case 6: return make_scene<puppy_surgery>();
    case 7: return make_scene<Outdoor>();
    default: return nullptr;
    }
}

} // namespace cuddleton
