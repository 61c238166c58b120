// The frame that every activity is built in: the banner poll, the three buttons, the icon advertisement, the Back key,
// the babies' moods, the words of praise and the lock on touches.
#pragma once

#include "activities/common/motions.h"
#include "activities/common/tool_loop.h"
#include "screens/screen.h"

namespace cuddleton {

enum class Who { girl, boy };

enum class Mood {
    normal = 1,
    clapping = 2, ///< with a laugh
    sad = 3,      ///< a sad face with the crying voice
    crying = 4,
    drinking = 5,
};

class Activity : public Screen {
public:
    void key_released() override;

    /// Adds a particle system at a design point; `duration` may be `Particles::endless`.
    Particles* add_particles(const std::string& file, Point at, double duration, int z_order = 0, float scale = 1);

    /// A box for hit tests that is never shown: a probe that moves with a tool, or the target of a drop.
    Sprite* add_probe(Point at, float scale = 1, int z_order = 0);

protected:
    /// `following_level` is where the next button leads.
    explicit Activity(int following_level);

    /// The activity's own picks. They come after the buttons, and not while `touch_lock` is set.
    virtual void on_pick() = 0;
    /// What the next button does.
    virtual void go_on();

    void add_level_and_more_buttons(Point level_at, Point more_at, int z_order);
    /// It stays hidden until the finale.
    void add_next_button(Point at, int z_order);
    /// Shows it, and a second later a sparkle and a chime call the child to it.
    void reveal_next_button();
    /// The last thing that an activity with an icon advertisement adds.
    void add_icon_ad(Point spot);

    void set_mood(Who who, Mood mood);
    void Girl_SpineChange(Mood mood) { set_mood(Who::girl, mood); }
    void Boy_SpineChange(Mood mood) { set_mood(Who::boy, mood); }
    static void laugh();

    /// The first four levels keep quiet one time in eleven; the later ones always have a word.
    virtual void appreciate_sound();
    /// Praise that is still to come makes way for this.
    void praise_after(double seconds) { schedule_once(&Activity::appreciate_sound, seconds); }

    void touch_manage() { touch_lock = 0; }
    /// Clears `touch_lock` later, in place of any unlocking that is pending.
    void unlock_after(double seconds) { schedule_once(&Activity::touch_manage, seconds); }
    void lock_for(double seconds);
    void cancel_unlocking() { unschedule(&Activity::touch_manage); }

    int touch_lock = 0;
    Sprite* level_button = nullptr;
    Sprite* next_button = nullptr;

private:
    void on_touch_began() final;

    int next_level;
};

/// Says the word of praise with that number, from 0 to 9. Three of the clips come under two spellings.
void say_praise(unsigned number, bool capitalised);

} // namespace cuddleton
