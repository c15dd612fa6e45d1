// A prop clip: a small timeline with one button. Frame 1 is idle (held, the button bound for
// presses); a press plays the animation from frame 2 and holds the timeline that contains the
// prop; the end frame holds. Props without an end frame play to their last frame and wrap to the
// idle frame.
#pragma once

#include "engine/stage.h"
#include "engine/timeline.h"
#include "props/prop_table.h"

#include <string_view>

namespace props {

class PropClip : public engine::Timeline {
public:
    PropClip(const engine::TimelineSetup& setup, const PropRow& row);

private:
    void idleAction();
    void pressed();

    std::string_view button_;
    engine::HandlerPtr pressHandler_;
};

// Makes every symbol of the prop table a PropClip.
void registerPropClasses(engine::Stage& stage);

}  // namespace props
