/*
 * Draws the stage with the same Renderer class that the window uses, but through a software
 * renderer into a surface in memory, then saves that surface as a PNG. Each step that fails throws
 * a runtime_error with the library's own message.
 */
#include "frontends/sdl/screenshot.h"

#include "frontends/sdl/renderer.h"
#include "frontends/sdl/sdl_handles.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace sdlfront {

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const platform::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays)
{
    const platform::Artwork& artwork = stage.artwork();
    const int width = static_cast<int>(std::lround(artwork.canvasWidth));
    const int height = static_cast<int>(std::lround(artwork.canvasHeight));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface)
        throw std::runtime_error(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
    // The renderer draws into the surface's pixels, so the surface is declared first and outlives
    // it.
    RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    {
        Renderer renderer(software.get(), fontPath, {artwork.canvasWidth, artwork.canvasHeight});
        renderer.draw(stage.displayList(), stage.focusedField(), overlays);
        // SDL may hold back queued drawing until the present; without it the saved picture could
        // be incomplete.
        SDL_RenderPresent(software.get());
    }
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0)
        throw std::runtime_error("cannot write the screenshot " + pngPath + ": " + IMG_GetError());
}

}  // namespace sdlfront
