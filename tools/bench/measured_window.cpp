/*
 * Measures what a frame costs when the engine's listed quads are replayed as bare SDL copies.
 * Listing turns the window's drawing hooks into a recorder, so the director's walk fills a list of
 * quads and leaves the screen alone. The replay then reads that list, along with the names noted
 * whenever a texture is loaded or made, to reload each picture straight from its file. Quads must
 * therefore be listed before the bare frame is timed, and their textures must have come through
 * this window.
 */
#include "tools/bench/measured_window.h"

#include "engine/assets.h"
#include "engine/scene/director.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>

namespace cuddleton {

using namespace engine;

// Sorts the times and takes the middle one, so a few slow runs don't sway the result: element 15
// of 31, or the upper of the two middle ones for an even count. It needs at least one run, as an
// empty list has no middle.
double milliseconds(const std::function<void()>& work, int runs) {
    std::vector<double> times;
    while (std::ssize(times) < runs) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

std::string MeasuredWindow::path_of(const std::string& picture) const {
    return assets().folder / (density() == 2 ? "2x" : ".") / picture;
}

std::unique_ptr<Texture> MeasuredWindow::load_texture(const std::string& picture) {
    auto texture = Window::load_texture(picture);
    pictures_loaded.push_back(names[texture.get()] = picture);
    return texture;
}

// Paint is as large as a backdrop, so for the bare loop a backdrop stands in for it.
std::unique_ptr<Texture> MeasuredWindow::make_texture(const Bitmap& bitmap) {
    auto texture = Window::make_texture(bitmap);
    // Without a name here, names.at would throw in bare_frame_milliseconds for a quad that uses
    // this texture.
    names[texture.get()] = "indoor_black_bg.png";
    return texture;
}

void MeasuredWindow::begin_frame() {
    if (!listing) Window::begin_frame();
}

void MeasuredWindow::draw(const Quad& quad) {
    if (listing) return quads.push_back(quad);
    Window::draw(quad);
}

void MeasuredWindow::end_frame() {
    if (listing) return;
    Window::end_frame();
    ++frames_drawn;
}

// The result refers to the member list, so the next call empties what an earlier caller still
// holds.
const std::vector<Quad>& MeasuredWindow::list_quads() {
    quads.clear();
    listing = true;
    director().draw();
    listing = false;
    return quads;
}

double MeasuredWindow::bare_frame_milliseconds() {
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
        double degrees;
        Colour tint;
    };
    SDL_Renderer* target = sdl_renderer();
    // One factor turns window points into frame pixels on both axes: a frame 1920 wide on a window
    // 960 wide gives 2.
    const float zoom = frame_size().width / window_size().width;
    std::map<std::string, SDL_Texture*> textures;
    std::vector<Copy> copies;
    for (const Quad& quad : quads) {
        const std::string& name = names.at(quad.texture);
        if (!textures[name]) textures[name] = IMG_LoadTexture(target, path_of(name).c_str());
        int w = 0, h = 0;
        SDL_QueryTexture(textures[name], nullptr, nullptr, &w, &h);
        // SDL counts rows from the top, hence the negative height. In a picture 100 high, a part
        // from 0.25 to 0.75 lands on rows 75 and 25, and the smaller one, from.bottom, is where
        // SDL starts.
        const Rect from = Transform::placing({0, h}, 0, float(w), float(-h))(quad.part);
        const Point across = quad.placement.x_axis * zoom, centre = quad.placement(Point{0.5, 0.5}) * zoom;
        const float width = distance({}, across), height = distance({}, quad.placement.y_axis) * zoom;
        // SDL wants the unturned box and turns it clockwise about its middle, so the angle is
        // negated and the box is built around the centre. With a frame 1000 high, a centre at 300
        // and a height of 100, its top is at 650.
        copies.push_back({textures[name],
                          {int(from.left), int(from.bottom), int(from.width()), int(from.height())},
                          {centre.x - width / 2, frame_size().height - centre.y - height / 2, width, height},
                          -std::atan2(across.y, across.x) * 180 / M_PI,
                          quad.tint});
    }

    const auto draw_all = [&] {
        SDL_RenderClear(target);
        for (const Copy& copy : copies) {
            // Tint and alpha belong to the texture, which several copies may share, so they are
            // set anew before each copy.
            SDL_SetTextureColorMod(copy.texture, copy.tint.red, copy.tint.green, copy.tint.blue);
            SDL_SetTextureAlphaMod(copy.texture, copy.tint.alpha);
            SDL_RenderCopyExF(target, copy.texture, &copy.from, &copy.to, copy.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(target);
    };
    // Loading and geometry are done by now, so only the clear, the copies and the present are
    // timed.
    const double time = milliseconds(draw_all, 31);
    for (const auto& [name, texture] : textures) SDL_DestroyTexture(texture);
    return time;
}

} // namespace cuddleton
