// The game on a desktop: it takes no arguments and reads no settings.
#include "app/design_space.h"
#include "engine/application.h"
#include "engine/platform/desktop.h"

#include <cstdlib>
#include <iostream>

// Starts the game where no Java VM is present: it looks for the assets folder, has the application
// object made, builds the runtime on a desktop platform, launches it and runs it in real time,
// ending early with a failure code if the folder or the window cannot be had.
int main() {
    const std::filesystem::path assets_folder = engine::assets_beside_program();
    if (!std::filesystem::is_directory(assets_folder)) {
        std::cerr << "Cuddleton cannot find its assets folder, " << assets_folder << '\n';
        return EXIT_FAILURE;
    }

    app_init(nullptr);
    engine::Runtime runtime(engine::desktop_platform(assets_folder, cuddleton::design_size, arc4random()));
    try {
        runtime.launch();
    } catch (const std::runtime_error& error) {
        std::cerr << "Cuddleton cannot open a window: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    engine::run_in_real_time();
}
