// A digest of everything a frame shows, so that a front end can tell that the frame it would
// draw is the one already on the screen and skip drawing it.
#pragma once

#include "components/overlay.h"
#include "engine/display_list.h"
#include "engine/display_object.h"

#include <cstdint>
#include <vector>

namespace render {

// Covers each item's rect, opacity and look, a text field's text, which field has the caret,
// the overlays, and the size drawn at.
std::uint64_t frameDigest(const engine::DisplayList& shown, const engine::TextField* focused,
                          const std::vector<components::OverlayItem>& overlays, int outputWidth, int outputHeight);

}  // namespace render
