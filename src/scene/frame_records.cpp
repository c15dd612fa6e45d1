/*
 * Drops one trailing _btn from a control's name and appends F, so q651_btn gives q651F.
 */
#include "scene/frame_records.h"

namespace scene {

std::string handlerNameFor(std::string_view control)
{
    constexpr std::string_view buttonSuffix = "_btn";
    if (control.ends_with(buttonSuffix)) {
        control.remove_suffix(buttonSuffix.size());
    }
    std::string name(control);
    name += 'F';
    return name;
}

}  // namespace scene
