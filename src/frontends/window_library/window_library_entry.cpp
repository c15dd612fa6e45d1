// The entry of escape-window.so: the window front end's and the screenshots' calls, in the
// table the binary takes (window_library.h). Everything else in the library stays hidden, so
// that its copies of the game's code never stand in for the binary's.
#include "frontends/window/asset_file.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_frontend.h"
#include "frontends/window_library/window_library.h"
#include "render/screenshot.h"

#include <type_traits>

namespace {

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const artwork::Artwork& artwork,
                     const engine::DisplayList& shown, const engine::TextField* focused,
                     const std::vector<components::OverlayItem>& overlays)
{
    render::Screenshooter(fontPath).write(pngPath, artwork, shown, focused, overlays);
}

constexpr window_library::Calls kCalls{sdlfront::loadArtworkAsset, sdlfront::startVideo, sdlfront::runWindow,
                                       writeScreenshot};

}  // namespace

extern "C" __attribute__((visibility("default"))) const window_library::Calls* escape_window_calls()
{
    return &kCalls;
}
static_assert(std::is_same_v<decltype(&escape_window_calls), window_library::Entry>,
              "the entry is what the binary looks it up as");
