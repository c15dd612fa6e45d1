// Playing without a pointer: a focus that keys move over what the player can act on, in reading
// order (game/reading_order.h): the controls of the screen and the controls that a front end
// draws over the game (the sound switch, the notebook's button) together, for the front end to
// draw as a ring and to tap when the player confirms. It holds no control alive: once the one it
// was on is gone (the screen changed), it stands on the first of the screen's controls there are
// then, for as long as the player plays by keys; the pointer puts it away until the next key
// that moves it.
#pragma once

#include "artwork/artwork.h"
#include "engine/stage.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class KeyFocus {
public:
    // The front end's controls over the game, by their index: where each takes taps on the
    // canvas, and the one whose page lies over the whole game now, if one does. While one does,
    // the screen's controls lie under it out of reach, and the focus comes to that one.
    struct Over {
        std::vector<artwork::Rect> targets;
        std::optional<std::size_t> covering;
    };
    // What the focus stands on: a control of the screen, or one over the game by its index.
    struct Target {
        std::shared_ptr<engine::DisplayObject> control;
        std::optional<std::size_t> over;

        explicit operator bool() const { return control || over; }
        bool operator==(const Target&) const = default;
    };

    // What a key can reach now, in reading order: the controls of the screen's description, the
    // text field among them, and those over the game.
    static std::vector<Target> reachable(const engine::Stage& stage, const Over& over = {});

    // Moves to the next control, or the one before, going round at either end; the first key
    // shows the focus on the first of the screen's controls (or, going back, on the last of all).
    void next(const engine::Stage& stage, const Over& over = {}) { step(stage, over, +1); }
    void previous(const engine::Stage& stage, const Over& over = {}) { step(stage, over, -1); }
    // Where the focus stands now: nothing while it is put away, or while the one it stood on is
    // gone and the screen has no control (an animation playing).
    Target current(const engine::Stage& stage, const Over& over = {});
    // The pointer took over: no focus is shown until the next key moves it.
    void putAway() { shown_ = false; }
    bool shown() const { return shown_; }

private:
    void step(const engine::Stage& stage, const Over& over, int by);
    void standOn(const Target& target);

    bool shown_ = false;
    std::weak_ptr<engine::DisplayObject> on_;
    std::optional<std::size_t> onOver_;
};

}  // namespace game
