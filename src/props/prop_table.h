// The 253 prop clips: class name, prop number K (button wK_btn, press handler wKF) and the end
// frame on which the animation holds, or none for the three that play to their last frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace props {

struct PropRow {
    int number;
    std::string_view className;
    std::optional<int> endFrame;
};

const std::vector<PropRow>& propTable();  // in order of prop number

std::string buttonName(int number);   // w70_btn
std::string handlerName(int number);  // w70F
const PropRow* findPropByButton(std::string_view button);

}  // namespace props
