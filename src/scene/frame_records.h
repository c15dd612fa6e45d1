// The two standard forms of a main-scene frame action, as data: the held frame (optional
// full-screen advert, hold, bind each control for clicks to its go-to handler) and the jump
// frame (one go-to and nothing else).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scene {

enum class GoTo { Play, Hold };  // go to frame T and play / go to frame T and hold

// One control of a held frame: its go-to handler is named after it (see handlerNameFor).
struct Binding {
    std::string_view control;
    int target;
    GoTo goTo = GoTo::Play;
};

struct HeldFrame {
    int frame;
    bool advert;
    std::vector<Binding> bindings;  // in the order the frame action binds them
};

struct JumpFrame {
    int frame;
    GoTo goTo;
    int target;
};

// The go-to handler of a control: qN_btn runs qNF, q_btn runs qF, any other control C runs CF
// (vrag runs vragF, vrag2 runs vrag2F).
std::string handlerNameFor(std::string_view control);

}  // namespace scene
