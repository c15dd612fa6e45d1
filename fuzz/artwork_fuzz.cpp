// Feeds arbitrary bytes to the artwork loader: it must answer with a loaded artwork or an
// ArtworkError, and never crash, hang or overflow. An artwork that loads and can carry the game
// is then played for a few ticks and its screen drawn in software, small, so that what the loader
// lets through is also what the stage and the renderer can take.
#include "artwork/artwork_loader.h"
#include "game/artwork_fit.h"
#include "game/game.h"
#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kTicks = 12;
constexpr int kOutputWidth = 72, kOutputHeight = 128;

void playAndDraw(const std::shared_ptr<const artwork::Artwork>& artwork)
{
    game::Game game({.artwork = artwork});
    game.stage().runTicks(kTicks);
    static const render::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_RGB888));
    static const render::RendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
    if (!target)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    render::Renderer renderer(target.get(), ESCAPE_FONT_PATH, {artwork->canvasWidth, artwork->canvasHeight},
                              std::nullopt, surface.get());
    renderer.draw(game.stage().displayList(), game.stage().focusedField(), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::shared_ptr<const artwork::Artwork> artwork;
    try {
        auto loaded = artwork::parseArtwork(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        game::checkArtworkFitsGame(loaded, "fuzz.json");
        artwork = std::make_shared<const artwork::Artwork>(std::move(loaded));
    } catch (const artwork::ArtworkError&) {
        return 0;
    }
    playAndDraw(artwork);
    return 0;
}
