// What all tools do alike: they arrive on the tray, are picked up, carried, rubbed with, let go and put away.
#include "activities/playground/outdoor.h"

#include <algorithm>

namespace cuddleton {

Particles* Outdoor::Tool::add_effect(const char* file, Point at) {
    Particles* effect = add_working_effect(use, file, at);
    show_working = [effect](bool working) { effect->set_visible(working); };
    return effect;
}

bool Outdoor::Job::begun() const {
    return std::ranges::any_of(targets, &Target::done);
}

bool Outdoor::Job::complete() const {
    return begun() && std::ranges::all_of(targets, &Target::done);
}

Outdoor::Job* Outdoor::Object::job_in_hand() const {
    return last_picked && step == last_picked->pick_step + 1 ? last_picked : nullptr;
}

std::vector<Outdoor::Job*> Outdoor::Object::jobs_at(int pick_step) {
    std::vector<Job*> found;
    for (Job& job : jobs) {
        if (job.pick_step == pick_step) found.push_back(&job);
    }
    return found;
}

TrayTool Outdoor::add_tool(const char* thumb, Point home, float waits_left) {
    return add_tray_tool(thumb, home, waits_left, tool_z);
}

Sprite* Outdoor::add_ring(Point at, float scale, double spin_seconds, int z_order) {
    return rings.emplace_back(add_spinning_ring("Ring.png", at, scale, spin_seconds, z_order));
}

void Outdoor::hide_rings() {
    for (Sprite* ring : rings) ring->set_visible(false);
}

void Outdoor::on_pick() {
    for (Object* object : objects) {
        if (object->view && object->step == available && touched(object->small)) return open_view(*object);
        for (Job* job : object->jobs_at(object->step)) {
            if (!job->complete() && touched(job->tool->thumb)) return pick(*object, *job);
        }
    }
}

void Outdoor::on_touch_moved() {
    for (const Object* object : objects) {
        Job* job = object->job_in_hand();
        if (!job) continue;
        job->tool->use->set_position(touch_point);
        if (job->probe_offset) probe->set_position(touch_point + *job->probe_offset);
        job->on_drag(*job);
    }
}

void Outdoor::on_touch_ended() {
    for (Object* object : objects) {
        if (Job* job = object->job_in_hand()) release(*object, *job);
    }
}

void Outdoor::pick(Object& object, Job& job) {
    Tool& tool = *job.tool;
    pick_up();
    if (tool.working_sound) tool.loop.start(tool.working_sound);
    tool.take();
    for (const Target& target : job.targets) {
        if (target.ring_at) target.ring->set_position(*target.ring_at);
        if (target.ring) target.ring->set_visible(!target.done);
    }
    job.on_pick();
    object.last_picked = &job;
    object.step = job.pick_step + 1;
}

// What was achieved stays, and a child who has got one target done needs the hand no more.
void Outdoor::release(Object& object, Job& job) {
    const Tool& tool = *job.tool;
    remind(job.hint, std::ranges::none_of(object.jobs_at(job.pick_step), &Job::begun));
    hide_rings();
    let_go();
    tool.loop.stop();
    if (!tool.runs_on_when_released) tool.show_working(false);
    tool.go_home_after(0);
    job.on_release();
    object.step = job.pick_step;
}

bool Outdoor::reaches(const Job& job, const Target& target) const {
    return !target.done && (job.probe_offset ? probe : job.tool->use)->intersects(target.sprite);
}

// One move's worth of rubbing; true when it has finished the last target.
bool Outdoor::scrub(Job& job, Rub rub) {
    const Tool& tool = *job.tool;
    const bool fading = rub.step < 0;
    const int final_opacity = fading ? Opacity::cleared : Opacity::ready;
    for (Target& target : job.targets) {
        if (!reaches(job, target)) continue;
        const int rubbed = target.sprite->opacity() + rub.step;
        target.done = fading ? rubbed <= rub.finished_at : rubbed >= rub.finished_at;
        const int opacity = target.done ? final_opacity : rubbed;
        target.sprite->set_opacity(opacity);
        if (target.dirt) target.dirt->set_opacity(opacity);
        if (target.partner) target.partner->set_opacity(255 - opacity);

        tool.show_working(true);
        tool.loop.resume();
        if (target.done && rub.with_burst) {
            tool.show_working(false);
            tool.loop.pause();
            target.ring->set_visible(false);
            finish_burst(target.sprite->position());
        }
    }
    return job.complete();
}

// While a tool does its work by itself, the object's step is one that no touch answers.
void Outdoor::settle(Object& object, int settling_step, double seconds, int next_step) {
    object.step = settling_step;
    after(seconds, stepping(object.step, next_step));
}

// The tray leaves with the tool on it.
void Outdoor::withdraw_after(double seconds, const Tool& tool) {
    send_tray_away_after(seconds);
    tool.leave_after(seconds);
}

// The tray comes in with the tools of a step. The hand shows what to do with them, and only then can they be picked.
void Outdoor::offer_after(double seconds, Object& object, int pick_step) {
    bring_tray_after(seconds);
    for (const Job* job : object.jobs_at(pick_step)) {
        job->tool->arrive_after(seconds);
        drag_hint_after(seconds + 1.0, job->hint);
    }
    lock_for(seconds + 1.1);
}

void Outdoor::put_away(const Tool& tool, double pause) {
    hide_rings();
    tool.loop.stop();
    tool.show_working(false);
    tool.go_home_after(pause);
    tool.park_after(pause + 0.5);
    withdraw_after(pause + 1.0, tool);
}

void Outdoor::change_tool(Object& object, int next_step, double pause) {
    put_away(*object.last_picked->tool, pause);
    offer_after(pause + 2.0, object, next_step);
    object.step = next_step;
}

void Outdoor::withdraw_hammer_after(double seconds) {
    withdraw_after(seconds, hammer);
    hammer.use->after(seconds, glide_to(0.5, {130.704086 - 300, 93.600182}));
}

// Two blows of the hammer on a nail or a screw, ticks and praise, and the hammer goes home.
void Outdoor::strike(const Sprite* pin, Point striking_point, float resting_angle, float raised_angle) {
    finish_burst_after(1.7, pin->position());

    // If it has met two nails at once, two glides home would add up and throw it off the screen.
    hammer.use->stop_actions();
    hammer.use->set_position(striking_point);
    hammer.use->run(repeat(2, sequence(delay(0.2), rotate_to(0.3, raised_angle), rotate_to(0.3, resting_angle))));
    hammer.go_home_after(1.7);
    after(0.8, sound("hammer.mp3"), delay(0.8), sound("hammer.mp3"));
    unlock_after(2.4);
}

} // namespace cuddleton
