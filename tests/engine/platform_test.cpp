// The desktop back end, on SDL's drivers that need no display and no sound card.
#include "engine/application.h"
#include "engine/platform/desktop.h"
#include "engine/platform/mixer.h"
#include "engine/platform/window.h"
#include "tests/engine/stage.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <thread>

namespace engine::test {
namespace {

// Application and layer in one, so that life-cycle calls, touches and keys land in a single log
// and their order can be compared.
struct Spy : Application, Layer {
    bool launched() override { return true; }
    void choose_surface_attributes() override {}
    void entered_background() override { log.push_back("background"); }
    void entering_foreground() override { log.push_back("foreground"); }

    bool touch_began(const Touch& touch) override {
        log.push_back(std::to_string(std::lround(touch.location.x)) + "," +
                      std::to_string(std::lround(touch.location.y)));
        return true;
    }
    void touch_ended(const Touch&) override { log.push_back("up"); }
    void key_released() override { log.push_back("key"); }

    std::vector<std::string> log;
};

struct Desktop : testing::Test {
    Desktop() {
        // SDL reads both variables when it starts its drivers, so they must be set before the
        // runtime exists. The unknown audio driver makes opening the sound device fail on purpose.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "no such driver", 1);
        runtime.emplace(desktop_platform(assets_beside_program(), {400, 200}, 1));
        director().open_view("test");
        director().view()->set_design_resolution({200, 100});
        director().run(std::make_unique<Scene>());
        spy = director().running_scene()->add(std::make_unique<Spy>());
    }

    // Queues the whole batch before the window handles any of it, then runs one frame to deliver
    // the touches and keys. The view must be the Window that the desktop platform made, or the
    // cast is invalid.
    static void send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        static_cast<Window*>(director().view())->handle_events(false);
        director().run_frame();
        director().draw();
    }

    // The window has 400 by 200 pixels for 200 by 100 points and counts y from the top, so {100,
    // 20} becomes the touch "50,90".
    static SDL_Event mouse_down(Uint8 button, Uint32 mouse = 0) {
        SDL_Event event{SDL_MOUSEBUTTONDOWN};
        event.button.which = mouse;
        event.button.button = button;
        event.button.x = 100;
        event.button.y = 20;
        return event;
    }

    static SDL_Event key(Uint32 type, SDL_Scancode code) {
        SDL_Event event{type};
        event.key.keysym.scancode = code;
        return event;
    }

    static SDL_Event window(Uint8 what) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = what;
        return event;
    }

    std::optional<Runtime> runtime;
    Spy* spy = nullptr;
};

TEST_F(Desktop, AFingerOrTheLeftButtonIsOneTouchAndMinimisingLiftsIt) {
    SDL_Event finger{SDL_FINGERDOWN};
    finger.tfinger.x = finger.tfinger.y = 0.75f;
    // SDL also reports a finger as a mouse event marked SDL_TOUCH_MOUSEID; counting it would make
    // two touches of one. The right button is ignored as well.
    send({finger, mouse_down(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), mouse_down(SDL_BUTTON_RIGHT),
          mouse_down(SDL_BUTTON_LEFT)});
    send({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED)});
    // Background and foreground are logged while the window handles its events, the two lifts in
    // the frame after that, hence the order. The second restore adds nothing.
    EXPECT_THAT(spy->log, ElementsAre("150,25", "50,90", "background", "foreground", "up", "up"));
}

TEST_F(Desktop, OnlyAKeyThatWasPressedHereIsBack) {
    // A release without a press is not a key press made here, and Alt by itself does not count.
    send({key(SDL_KEYUP, SDL_SCANCODE_RETURN), key(SDL_KEYDOWN, SDL_SCANCODE_LALT), key(SDL_KEYUP, SDL_SCANCODE_LALT)});
    // Losing the focus in the same batch takes back the Tab, as when Alt+Tab switches windows.
    send({key(SDL_KEYDOWN, SDL_SCANCODE_TAB), key(SDL_KEYUP, SDL_SCANCODE_TAB), window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_THAT(spy->log, IsEmpty());
    send({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
    EXPECT_THAT(spy->log, ElementsAre("key"));
}

TEST_F(Desktop, ItRunsWithoutASoundDeviceUntilTheWindowIsClosed) {
    audio().play_music("Cuddleton_crop.mp3");
    // The quit event is what ends run_in_real_time(), so it has to be arranged before that call.
    spy->after(0.05, [] {
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    run_in_real_time();
    EXPECT_TRUE(director().ended());
}

TEST(Mixer, EverySoundOfTheGameDecodesAndPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Speaker> speaker = open_speaker(assets_beside_program());
    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets_beside_program())) {
        if (file.path().extension() != ".mp3") continue;
        EXPECT_TRUE(is_whole_mp3(read_file(file))) << file;
        // Numbers start at 1. The order of the directory is unspecified, so which files become
        // sounds 1 and 2 may vary, and nothing below depends on it.
        speaker->start(++sounds, file.path().filename(), true, 1);
    }
    speaker->set_paused(2, true);
    speaker->stop(1);

    // The speaker may not have acted by the time its calls return, so the test polls the mixer
    // until the device is open, one channel is paused and channel 0 is silent. It gives up after
    // 6000 waits of 10 ms, about a minute.
    const auto settled = [&] {
        return Mix_QuerySpec(nullptr, nullptr, nullptr) && Mix_Paused(-1) == 1 && !Mix_Playing(0);
    };
    for (int tries = 0; tries < 6000 && !settled(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The count of mp3 files is fixed here and has to change with the assets.
    EXPECT_EQ(sounds, 91);
    // Mix_Playing counts paused channels too, so only the stopped sound is subtracted.
    EXPECT_EQ(Mix_Playing(-1), sounds - 1);
}

} // namespace
} // namespace engine::test
