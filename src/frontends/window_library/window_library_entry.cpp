// The entry of escape-window.so: the window front end's and the screenshots' calls, in the
// table the binary takes (window_library.h). Everything else in the library stays hidden, so
// that its copies of the game's code never stand in for the binary's.
#include "frontends/window/asset_file.h"
#include "frontends/window/compose_cache.h"
#include "frontends/window/sdl_video.h"
#include "frontends/window/window_frontend.h"
#include "frontends/window_library/window_library.h"

#if !defined(__ANDROID__)
#include "render/screenshot.h"
#endif

#include <stdexcept>

namespace {

void keepComposeTable(const std::string& appId) { sdlfront::keepComposeTable(appId); }

void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const artwork::Artwork& artwork,
                     const engine::DisplayList& shown, const engine::TextField* focused,
                     const std::vector<components::OverlayItem>& overlays)
{
#if defined(__ANDROID__)
    // A phone's build leaves the screenshot's sources out (docs/android.md): --screenshot is a
    // desktop option.
    (void)pngPath, (void)fontPath, (void)artwork, (void)shown, (void)focused, (void)overlays;
    throw std::runtime_error("no screenshots on a phone");
#else
    render::Screenshooter(fontPath).write(pngPath, artwork, shown, focused, overlays);
#endif
}

constexpr window_library::Calls kCalls{keepComposeTable, sdlfront::loadArtworkAsset, sdlfront::startVideo,
                                       sdlfront::runWindow, writeScreenshot};

}  // namespace

extern "C" __attribute__((visibility("default"))) const window_library::Calls* escape_window_calls() { return &kCalls; }
