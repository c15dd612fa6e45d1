// A picture of the screen without a display: the same renderer, drawing in software onto a
// surface a few times the picture's size, averaged down to it and written out as PNG.
#pragma once

#include "components/overlay.h"
#include "engine/stage.h"
#include "render/large_pixels.h"
#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

// Takes screenshots one after another, keeping the large surface, its renderer (with the text
// already drawn) and the picture's pixels from one to the next while their size stays the same.
class Screenshooter {
public:
    explicit Screenshooter(std::string fontPath);
    ~Screenshooter();

    // Renders what the stage shows (its focused field's caret included) and the overlays over it,
    // and writes the PNG, width x height pixels (0: the canvas's own size); throws
    // std::runtime_error with the reason on failure (a missing font, an unwritable path).
    void write(const std::string& pngPath, const engine::Stage& stage,
               const std::vector<components::OverlayItem>& overlays, int width = 0, int height = 0);
    // The same for a display list given (the stage's, changed by a front end), on that artwork.
    void write(const std::string& pngPath, const artwork::Artwork& artwork, const engine::DisplayList& shown,
               const engine::TextField* focused, const std::vector<components::OverlayItem>& overlays, int width = 0,
               int height = 0);

    // Only draws: the picture's pixels, 8-bit RGB packed row by row, kept until the next call.
    const std::vector<std::uint8_t>& draw(const artwork::Artwork& artwork, const engine::DisplayList& shown,
                                          const engine::TextField* focused,
                                          const std::vector<components::OverlayItem>& overlays, int width, int height);

private:
    void prepare(int width, int height, CanvasSize canvas);

    std::string fontPath_;
    int width_ = 0, height_ = 0;
    CanvasSize canvas_;
    LargePixels largePixels_;  // large_'s pixels
    SurfacePtr large_;
    RendererPtr software_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::uint8_t> rgb_;  // the picture, 3 bytes a pixel
};

// One screenshot, as Screenshooter::write takes it.
void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const engine::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width = 0, int height = 0);
// The same for a display list given (the stage's, changed by a front end), on that artwork.
void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const artwork::Artwork& artwork,
                     const engine::DisplayList& shown, const engine::TextField* focused,
                     const std::vector<components::OverlayItem>& overlays, int width = 0, int height = 0);

}  // namespace render
