// The desktop's view: a resizable window, drawn by the GPU, whose mouse, fingers and keys become the game's input.
#pragma once

#include "engine/view.h"

#include <set>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;
union SDL_Event;

namespace engine {

class Window : public View {
public:
    /// Throws `std::runtime_error`, saying why, if no window can be opened.
    Window(const std::string& title, Size size, const SurfaceAttributes& attributes);
    ~Window() override;

    /// Passes what has happened on to the director and the application. If `wait`, sleeps until something does.
    void handle_events(bool wait);

    Size frame_size() const override { return frame; }
    std::unique_ptr<Texture> load_texture(const std::string& picture) override;
    std::unique_ptr<Texture> make_texture(const Bitmap& bitmap) override;
    void update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) override;
    Bitmap render_text(const std::string& text, const std::string& font, int pixel_size) override;
    void begin_frame() override;
    void draw(const Quad& quad) override;
    void end_frame() override;

    SDL_Renderer* sdl_renderer() const { return renderer; }

private:
    struct GpuTexture;

    void measure_frame();
    void decode_new_pictures();
    void fill(GpuTexture& texture, const Colour* pixels, int width, int height);
    void upload(GpuTexture& texture, const Colour* pixels, const SDL_Rect& rows);
    void handle(const SDL_Event& event);
    void handle_window_event(int what);
    void handle_key(int scancode, bool down);
    void set_minimised(bool now);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Size frame;
    bool premultiplied_blending = false;
    bool minimised = false;
    std::set<GpuTexture*> pictures;
    std::set<int> keys_down;
};

} // namespace engine
