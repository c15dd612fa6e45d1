// The screens the drawing benchmarks draw: the title, a busy location, the door and a frame of
// the ending, each as the game shows it after the moves that lead there.
#pragma once

#include "bench_game.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Screen {
    std::string name;
    std::function<void(game::PlaySession&)> reach;
};

inline const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all = {
        {"Title", [](game::PlaySession& g) { g.stage().runTicks(1); }},
        {"Location227", [](game::PlaySession& g) { g.scene().holdAt(227); }},  // 69 items, the busiest
        {"Door", [](game::PlaySession& g) { g.scene().holdAt(349); }},
        {"Ending",
         [](game::PlaySession& g) {
             g.scene().holdAt(kBeforeEnding);
             clickShown(g, "q664_btn");
             g.stage().runTicks(150);
         }},
    };
    return all;
}

}  // namespace bench
