/*
 * Moves a tool between its waiting place, the tray and the hand, by swapping two sprites or by
 * using one for both. The constructor points thumb and use at the same sprite, and add_use()
 * splits them, so it has to come before the other moves. Methods that would otherwise handle one
 * sprite twice compare the two first.
 */
#include "activities/common/tray_tool.h"

#include "activities/common/motions.h"

namespace cuddleton {

TrayTool::TrayTool(Sprite* sprite, Point home)
    : thumb(sprite), use(sprite), thumb_home(home), use_home(home), thumb_exit(-300, home.y) {}

void TrayTool::add_use(const std::string& picture, Point home, std::optional<Point> waits_at) {
    const Point beside_thumb = home + (thumb->position() - thumb_home);
    use = add_sprite_to(thumb->parent(), picture, waits_at.value_or(beside_thumb), thumb->z_order());
    use->set_visible(false);
    use_home = home;
}

void TrayTool::arrive_after(double seconds) const {
    thumb->after(seconds, glide_to(1.0, thumb_home));
    if (use != thumb) use->after(seconds, glide_to(1.0, use_home));
}

void TrayTool::take() const {
    // The order matters when both are one sprite: it is hidden and at once shown again. The other
    // way round it would vanish from the hand.
    thumb->set_visible(false);
    use->set_visible(true);
}

void TrayTool::go_home_after(double seconds) const {
    use->after(seconds, glide_to(0.5, use_home));
    if (use == thumb) return;
    // The swap waits for the half-second glide to end.
    use->after(seconds + 0.5, hide());
    thumb->after(seconds + 0.5, show());
}

void TrayTool::leave_after(double seconds) const {
    thumb->after(seconds, glide_to(0.5, thumb_exit));
}

void TrayTool::park_after(double seconds, Point at) const {
    if (use != thumb) use->after(seconds, place(at));
}

Particles* add_working_effect(Sprite* tool, const std::string& file, Point at) {
    Particles* effect = tool->add(std::make_unique<Particles>(file), 50);
    effect->set_position(at);
    effect->set_duration(Particles::endless);
    effect->set_visible(false);
    return effect;
}

Action settling_into(Point hole) {
    return sequence(move_to(0.5, hole), sound("Veltan_P043_screw_putdown.mp3"));
}

} // namespace cuddleton
