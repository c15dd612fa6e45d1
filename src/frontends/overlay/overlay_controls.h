// The controls that a front end draws over the game and that answer taps before the game sees
// them (the sound switch among them). Each lies where no control of any screen does, so that a
// tap on it never takes one meant for anything else. A press on one and the lift that follows
// belong to it: neither the game nor a record of the session sees them, and a lift on the same
// control is a tap on it, as on any button.
#pragma once

#include "artwork/artwork.h"
#include "components/overlay.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace overlay {

struct Control {
    artwork::Rect target;                                        // canvas pixels: where it takes taps
    artwork::Rect sign;                                          // what shows of it, which a focus ring goes around
    std::function<std::vector<components::OverlayItem>()> look;  // what to draw, as it stands now
    std::function<void()> tapped;
    std::function<std::string()> words;  // what a screen reader says for it, as it stands now
    // The texts of its page over the whole game, in reading order, while that is open; none
    // while it is shut, or for a control that has no page.
    std::function<std::vector<std::string>()> page;
};

class Controls {
public:
    Controls() = default;
    explicit Controls(std::vector<Control> controls) : controls_(std::move(controls)) {}

    // A press (down) or lift at a canvas point: whether a control takes it from the game.
    bool takes(bool down, double canvasX, double canvasY);
    // Their looks, in paint order, after what is there already.
    void appendLooks(std::vector<components::OverlayItem>& over) const;
    // What a screen reader says for each, in paint order, and a tap on one by its place there.
    std::vector<std::string> words() const;
    void tap(std::size_t index);
    // The texts of the page that lies over the whole game now, if one does; and whose page it is.
    std::vector<std::string> openPage() const;
    std::optional<std::size_t> covering() const;
    const std::vector<Control>& all() const { return controls_; }

private:
    std::optional<std::size_t> under(double canvasX, double canvasY) const;

    std::vector<Control> controls_;
    std::optional<std::size_t> pressed_;
};

}  // namespace overlay
