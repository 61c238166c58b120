/*
 * Takes events from SDL and passes them to the director's input, the application or the window's
 * own state. handle_events empties the queue, and handle sorts the events by type. The left mouse
 * button acts as one more finger, so the game sees presses of one kind, in window points with y
 * counted upwards. Minimising lifts the fingers before the application hears that it is in the
 * background.
 */
#include "engine/application.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr Finger mouse_finger = -1;

bool is_modifier(int scancode) {
    // The scancodes from LCTRL to RGUI are consecutive: control, shift, alt and GUI, left and then
    // right.
    return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) || scancode == SDL_SCANCODE_MODE ||
           scancode == SDL_SCANCODE_CAPSLOCK || scancode == SDL_SCANCODE_NUMLOCKCLEAR;
}

/// Just before the window loses the keyboard, SDL reports a release for every key that is still down.
bool losing_keyboard() {
    std::array<SDL_Event, 8> waiting;
    // Peeking leaves the events in the queue for handle. At most eight window events are looked
    // at, and a negative count, SDL's sign of an error, is taken as none.
    const int count = SDL_PeepEvents(waiting.data(), waiting.size(), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(waiting.begin(), waiting.begin() + std::max(count, 0),
                       [](const SDL_Event& event) { return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST; });
}

} // namespace

void Window::handle_events(bool wait) {
    SDL_Event event;
    // The wait takes one event; the loop then takes the rest without sleeping.
    if (wait && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
}

void Window::handle(const SDL_Event& event) {
    Input& input = director().input();
    // Turns shares of the window, counted from the top left, into points: 0.25 and 0.25 in a
    // window of 800 by 600 give (200, 450).
    const auto at_shares = [this](double across, double down) {
        return Point{across * window_size().width, (1 - down) * window_size().height};
    };
    // Mouse events use SDL's own window coordinates, so they are divided by the size in the same
    // units before being scaled to points.
    const auto at_mouse = [&](int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return at_shares(static_cast<double>(x) / width, static_cast<double>(y) / height);
    };
    // A laptop's touch pad reports fingers too, but it is the mouse that it moves.
    const auto on_screen = [&event] {
        const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.tfinger.touchId);
        return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    };
    const auto left_button = [&event] {
        return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
    };

    switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_WINDOWEVENT: return handle_window_event(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key that is held down repeats its press; only the first one counts.
        if (!event.key.repeat) handle_key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (left_button()) input.finger_down(mouse_finger, at_mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION: return input.finger_moved(mouse_finger, at_mouse(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
        if (left_button()) input.finger_up(mouse_finger, at_mouse(event.button.x, event.button.y));
        return;
    case SDL_FINGERDOWN:
        if (on_screen()) input.finger_down(event.tfinger.fingerId, at_shares(event.tfinger.x, event.tfinger.y));
        return;
    case SDL_FINGERMOTION:
        return input.finger_moved(event.tfinger.fingerId, at_shares(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP: return input.finger_up(event.tfinger.fingerId, at_shares(event.tfinger.x, event.tfinger.y));
    default: return;
    }
}

void Window::handle_window_event(int what) {
    if (what == SDL_WINDOWEVENT_MINIMIZED) set_minimised(true);
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) set_minimised(false);
    // A key let go while another window has the keyboard may send no release here, so none is kept
    // as down.
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) keys_down.clear();
}

// Only a release is passed on, and only if the press was recorded. The erase comes before the
// focus check, so a release that SDL makes up on losing the keyboard still clears the key but is
// not reported.
void Window::handle_key(int scancode, bool down) {
    if (is_modifier(scancode)) return;
    if (down) {
        keys_down.insert(scancode);
    } else if (keys_down.erase(scancode) > 0 && !losing_keyboard()) {
        director().input().key_released();
    }
}

void Window::set_minimised(bool now) {
    // Ends here if the state is the same, so maximising a window that was not minimised tells the
    // application nothing.
    if (std::exchange(minimised, now) == now) return;
    if (minimised) {
        director().input().lift_all_fingers();
        Application::current()->entered_background();
    } else {
        Application::current()->entering_foreground();
    }
}

} // namespace engine
