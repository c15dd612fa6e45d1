// Playing without a pointer: a focus that keys move over the controls of the screen in reading
// order (rows from the top, each row from the left), for a front end to draw as a ring and to
// tap when the player confirms. It holds no control alive: once the one it was on is gone (the
// screen changed), it stands on the first control of the screen there is then, for as long as
// the player plays by keys; the pointer puts it away until the next key that moves it.
#pragma once

#include "engine/stage.h"

#include <memory>
#include <vector>

namespace game {

class KeyFocus {
public:
    // The controls a key can reach now: those of the screen's description, in its reading
    // order, the text field among them.
    static std::vector<std::shared_ptr<engine::DisplayObject>> reachable(const engine::Stage& stage);

    // Moves to the next control, or the one before, going round at either end; the first key
    // shows the focus on the first control (or, going back, the last).
    void next(const engine::Stage& stage) { step(stage, +1); }
    void previous(const engine::Stage& stage) { step(stage, -1); }
    // The control the focus stands on now, or null while it is put away or the screen has
    // none (an animation playing).
    std::shared_ptr<engine::DisplayObject> current(const engine::Stage& stage);
    // The pointer took over: no focus is shown until the next key moves it.
    void putAway() { shown_ = false; }
    bool shown() const { return shown_; }

private:
    void step(const engine::Stage& stage, int by);

    bool shown_ = false;
    std::weak_ptr<engine::DisplayObject> on_;
};

}  // namespace game
