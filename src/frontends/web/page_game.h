// The live game in the page: the window front end with its loop turned once an animation frame
// of the browser, so that the page stays responsive, and nothing drawn while nothing changes;
// while nothing can change but by the player, not even the animation frames are asked for.
// Each screen is mirrored in the page for screen readers (page_mirror.h).
// When the player leaves by the quit dialog, the page, which cannot close itself, shows its
// "You left the game" screen.
#pragma once

#include "frontends/window/window_options.h"

namespace web {

// Starts the game and returns at once: the browser's animation frames play it from then on.
// Answers 0, or 2 with one line on standard error when there is no video. Throws what
// sdlfront::WindowGame throws.
int startInPage(const sdlfront::WindowOptions& options);

}  // namespace web
