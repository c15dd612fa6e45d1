// What the benchmarks share: the game on the shipped artwork, played through a play session as
// a front end plays it, and the screens they start from.
#pragma once

#include "bench_artwork.h"

#include "game/play_session.h"

#include <string_view>

namespace bench {

inline constexpr int kLocation = 99;       // a location of the map, three ways out
inline constexpr int kNeighbour = 100;     // where q3_btn leads from it; q11_btn leads back
inline constexpr int kBeforeEnding = 411;  // held; q664_btn plays the ending
inline constexpr int kEndingTicks = 747;   // frames 412 to 1158, then frame 1

inline game::PlaySession makeSession()
{
    game::GameOptions options;
    options.artworkPath = bench::artworkPath();
    return game::PlaySession(options);
}

// A click on the shown control of that name, found as the script driver finds it, at the
// stage's time.
inline void clickShown(game::PlaySession& session, std::string_view name)
{
    session.tap(session.stage().findShown(name), session.stage().now());
}

}  // namespace bench
