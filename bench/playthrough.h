// One whole game as a player plays it, as a script for the driver: from the title through the
// intro and the map to the door, the encounter won, victory and the ending, back on the title
// (frame 2, held), where the same script can start again.
#pragma once

#include "support/journey.h"

#include <string>

namespace bench {

inline const std::string kPlaythrough =
    script_test::kToEncounter + "click vrag2\ntick 21\nclick q663_btn\nclick q664_btn\ntick 748\nexpect frame 2 held\n";

}  // namespace bench
