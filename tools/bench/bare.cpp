// The benchmark's floor: a bare SDL program that opens a window and shows one picture.
//     bench_bare WIDTH HEIGHT PICTURE
// It prints its peak memory in kilobytes as soon as the picture is drawn.
#include <SDL_image.h>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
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
