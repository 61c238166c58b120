// The game's real window, with the means to see what it is asked to draw and to draw the same with bare SDL calls.
#pragma once

#include "engine/platform/window.h"

#include <functional>
#include <map>

namespace cuddleton {

/// The median time of some runs, in milliseconds.
double milliseconds(const std::function<void()>& work, int runs = 1);

class MeasuredWindow : public engine::Window {
public:
    using Window::Window;

    std::vector<std::string> pictures_loaded;
    int frames_drawn = 0;

    /// Walks the scene as for a frame, but only lists the quads.
    const std::vector<engine::Quad>& list_quads();

    /// The time that a plain SDL loop takes to draw the listed quads from textures of its own.
    double bare_frame_milliseconds();
    std::string path_of(const std::string& picture) const;

    std::unique_ptr<engine::Texture> load_texture(const std::string& picture) override;
    std::unique_ptr<engine::Texture> make_texture(const engine::Bitmap& bitmap) override;
    void begin_frame() override;
    void draw(const engine::Quad& quad) override;
    void end_frame() override;

private:
    bool listing = false;
    std::vector<engine::Quad> quads;
    std::map<const engine::Texture*, std::string> names;
};

} // namespace cuddleton
