// bench-window: opens an empty window as the game opens its own, draws one frame, says "shown" and ends. Starting it
// is what the game's start is measured against.

#include <SDL.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    int width = 1080;
    int height = 1920;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = nullptr;
    for (int index = 0; window && !renderer && index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(index, &driver) == 0 && driver.name == std::string_view("opengles2"))
            renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer)
        return 1;
    SDL_ShowWindow(window);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
