// The screens that ask the most of a drawing, each reached through a play session of the
// shipped artwork: the title, the busiest location, the door and a frame of the ending with its
// closing words.
#pragma once

#include "game/play_session.h"

#include <functional>
#include <memory>
#include <vector>

namespace sdl_test {

struct BusyScreen {
    const char* name;
    std::function<void(game::PlaySession&)> reach;

    // A session of the shipped artwork standing on this screen.
    std::unique_ptr<game::PlaySession> reached() const
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        auto session = std::make_unique<game::PlaySession>(options);
        reach(*session);
        return session;
    }
};

inline std::vector<BusyScreen> busyScreens()
{
    return {
        {"the title", [](game::PlaySession& g) { g.stage().runTicks(1); }},
        {"location 227", [](game::PlaySession& g) { g.scene().holdAt(227); }},
        {"the door", [](game::PlaySession& g) { g.scene().holdAt(349); }},
        {"a frame of the ending",
         [](game::PlaySession& g) {
             g.scene().holdAt(411);
             g.tap(g.stage().findShown("q664_btn"), g.stage().now());
             g.stage().runTicks(150);
         }},
    };
}

}  // namespace sdl_test
