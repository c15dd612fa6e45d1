/*
 * Routes presses and lifts to the controls drawn over the game, and gathers their looks, words and
 * pages. A press remembers the control under it, and the next lift settles whether that was a tap.
 * Everything shown or said is asked of the controls anew on each call, so nothing here goes stale
 * when their state changes.
 */
#include "frontends/overlay/overlay_controls.h"

#include <utility>

namespace overlay {

bool Controls::takes(bool down, double canvasX, double canvasY)
{
    if (down) {
        pressed_ = under(canvasX, canvasY);
        return pressed_.has_value();
    }
    // Forgotten before the tap runs, so one press gives at most one tap. A lift with no remembered
    // press is left to the game.
    const std::optional<std::size_t> pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed)
        return false;
    // A lift elsewhere cancels the tap, yet is still taken, since its press was.
    if (under(canvasX, canvasY) == pressed)
        controls_[*pressed].tapped();
    return true;
}

void Controls::appendLooks(std::vector<components::OverlayItem>& over) const
{
    for (const Control& control : controls_) {
        const std::vector<components::OverlayItem> items = control.look();
        over.insert(over.end(), items.begin(), items.end());
    }
}

std::vector<std::string> Controls::words() const
{
    std::vector<std::string> said;
    for (const Control& control : controls_)
        said.push_back(control.words());
    return said;
}

void Controls::tap(std::size_t index)
{
    // An index past the end is ignored.
    if (index < controls_.size())
        controls_[index].tapped();
}

std::vector<std::string> Controls::openPage() const
{
    for (const Control& control : controls_) {
        // A control without a page function counts as having no page; the first non-empty page
        // wins.
        if (std::vector<std::string> texts = control.page ? control.page() : std::vector<std::string>{}; !texts.empty())
            return texts;
    }
    return {};
}

std::optional<std::size_t> Controls::covering() const
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].page && !controls_[i].page().empty())
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Controls::under(double canvasX, double canvasY) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const artwork::Rect& r = controls_[i].target;
        // The right and bottom edges are outside: a target at x = 100, 96 wide, takes 100 up to
        // but not including 196, so touching neighbours never share a point.
        if (canvasX >= r.x && canvasX < r.x + r.w && canvasY >= r.y && canvasY < r.y + r.h)
            return i;
    }
    return std::nullopt;
}

}  // namespace overlay
