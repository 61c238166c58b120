// The headless view: it draws into memory, and decodes a picture only when it comes to draw it.
#pragma once

#include "engine/view.h"

namespace engine {

class Canvas : public View {
public:
    explicit Canvas(Size frame_) : frame(frame_) {}

    /// The frame that was drawn last.
    const Bitmap& pixels() const { return screen; }

    Size frame_size() const override { return frame; }
    std::unique_ptr<Texture> load_texture(const std::string& picture) override;
    std::unique_ptr<Texture> make_texture(const Bitmap& bitmap) override;
    void update_texture(Texture& texture, const Bitmap& bitmap, int first_row, int end_row) override;
    Bitmap render_text(const std::string& text, const std::string& font, int pixel_size) override;
    void begin_frame() override;
    void draw(const Quad& quad) override;
    void end_frame() override {}

private:
    Size frame;
    Bitmap screen;
};

} // namespace engine
