// The patient player of the care room: it carries whatever is on the table to each place where it might be wanted.
#include "tests/support/players.h"

namespace cuddleton::test {
namespace {

struct Errand {
    const char* thing;
    std::vector<Point> places;
};

const std::vector<Point> mouths{{435, 480}, {823, 480}};
const std::vector<Point> grazes{{325, 396}, {887, 619}};

const std::vector<Errand> errands{
    {"care_thermometer-_thmb.png", mouths},
    {"care_stethscop_thmb.png", {{433, 372}, {823, 372}}},
    {"care_injection_thmb.png", {{528, 396}, {892, 412}}},
    {"care_syrup_thmb.png", {{680, 170}}},
    {"care_spoon.png", mouths},
    {"care_cotton_1.png", {{942, 240}}},
    {"care_cotton_2.png", grazes},
    {"care_xray_thmb.png", grazes},
    {"care_bandage_thmb.png", grazes},
    {"care_capsule_thmb.png", mouths},
    {"care_water_thmb.png", mouths},
};

void move(Game& game) {
    for (const Errand& errand : errands) {
        for (const Seen& thing : game.all(errand.thing)) {
            game.down(thing.centre());
            for (const Point place : errand.places) game.slide(place);
            game.up();
        }
    }
    game.wait(0.3);
}

const PatientPlayer player(2, move);

} // namespace
} // namespace cuddleton::test
