// The application object: through it the engine starts the game, and tells it of leaving and returning.
#pragma once

#include "app/globals.h"
#include "engine/application.h"
#include "engine/scene/layer.h"

namespace cuddleton {

class GameApp : public Application {
public:
    bool launched() override;
    void entered_background() override;
    void entering_foreground() override;
    void choose_surface_attributes() override;

    /// One step of an activity's banner poll: restarts the music if it has stopped, and, the first time that the banner
    /// has a height, squeezes the layer towards its bottom edge to make room for it.
    static void GetBannerHeight(Layer* layer);
};

} // namespace cuddleton
