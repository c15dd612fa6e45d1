// A picture of the screen without a display: the same renderer, drawing in software at a few
// times the picture's size, averaged down to it and written out as PNG. The large picture is
// drawn a band of rows at a time into one small buffer and each band averaged down at once (the
// whole would be 33 MB for a 720 x 1280 picture, all of it fresh pages to clear); a second thread
// compresses the rows into the PNG as they come.
#pragma once

#include "components/overlay.h"
#include "engine/stage.h"
#include "render/renderer.h"
#include "render/sdl_handles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace render {

// Takes screenshots one after another, keeping the band's surface, its renderer (with the text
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
    // Draws the picture (prepared) band by band, top down, into the band's buffer; after each,
    // `drawn` is given the band's number, before the next is drawn over it.
    void drawBands(const engine::DisplayList& shown, const engine::TextField* focused,
                   const std::vector<components::OverlayItem>& overlays, const std::function<void(int band)>& drawn);
    // Averages the band just drawn down into the picture's rows there, `rgb` (packed).
    void shrinkBand(int band, std::uint8_t* rgb);

    std::string fontPath_;
    int width_ = 0, height_ = 0;
    CanvasSize canvas_;
    std::unique_ptr<std::uint32_t[]> bandPixels_;  // band_'s
    SurfacePtr band_;
    RendererPtr software_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::uint8_t> rgb_;  // draw()'s picture, 3 bytes a pixel
};

// One screenshot, as Screenshooter::write takes it.
void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const engine::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width = 0, int height = 0);

}  // namespace render
