// A click on a bare stage, for the engine's own tests: the pointer down on the control and up
// over it. Whatever plays the game goes through the play session instead.
#pragma once

#include "engine/stage.h"

namespace testing_stage {

inline void click(engine::Stage& stage, engine::DisplayObject& control)
{
    stage.press(control);
    stage.release(&control);
}

}  // namespace testing_stage
