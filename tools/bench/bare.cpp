// The benchmark's floor: a bare SDL program.
//     bench_bare WIDTH HEIGHT PICTURE   shows the picture in a window, then prints its peak memory in kilobytes
//     bench_bare decode PICTURE...      prints how many milliseconds it takes to decode them one after another
#include <SDL_image.h>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == std::string("decode")) {
        IMG_Init(IMG_INIT_PNG);
        const Uint64 start = SDL_GetPerformanceCounter();
        for (int i = 2; i < argc; ++i) SDL_FreeSurface(IMG_Load(argv[i]));
        std::printf("%f\n", 1000.0 * (SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency());
        return 0;
    }
    if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[3]);
    if (!picture) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);

    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    status >> word;
    std::puts(word.c_str());
    std::fflush(stdout);
}
