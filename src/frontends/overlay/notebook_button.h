// The notebook: a round button beside the sound switch with a closed book on it, and, while it
// is open, a page over the game with what the player has learnt (game/notebook), its lines as
// given. The page lies over the whole game: a tap anywhere, or N, closes it, and nothing under
// it is reached.
#pragma once

#include "artwork/artwork.h"
#include "components/control_corner.h"
#include "components/overlay.h"

#include <string>
#include <vector>

namespace overlay {

// Canvas pixels, a touch target of 96 x 96 at the right of the corner kept for such controls,
// right of the sound switch and clear of it.
inline constexpr artwork::Rect kNotebookRect{components::kControlCorner.x + components::kControlCorner.w - 96,
                                             components::kControlCorner.y, 96, 96};
// Its round face's rim, inside that.
inline constexpr artwork::Rect kNotebookSign{kNotebookRect.x + 10, kNotebookRect.y + 10, 76, 76};

// The texts its open page shows, from the top: its heading, as many of the lines as it has room
// for, and how to close it.
std::vector<std::string> notebookPage(const std::vector<std::string>& lines);

// What to draw for it, in paint order: the button, and the page with its lines while open.
std::vector<components::OverlayItem> notebookItems(bool open, const std::vector<std::string>& lines);

}  // namespace overlay
