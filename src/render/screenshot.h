// A picture of the screen without a display: the same renderer, drawing in software onto a
// surface a few times the picture's size, averaged down to it and written out as PNG.
#pragma once

#include "components/overlay.h"
#include "platform/stage.h"

#include <string>
#include <vector>

namespace sdlfront {

// Renders what the stage shows (its focused field's caret included) and the overlays over it,
// and writes the PNG, width x height pixels (0: the canvas's own size); throws
// std::runtime_error with the reason on failure (a missing font, an unwritable path).
void writeScreenshot(const std::string& pngPath, const std::string& fontPath, const platform::Stage& stage,
                     const std::vector<components::OverlayItem>& overlays, int width = 0, int height = 0);

}  // namespace sdlfront
