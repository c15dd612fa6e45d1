// Script fragments that bring the game to a given screen the way a player would.
#pragma once

#include <string>

namespace script_test {

// From start-up through the title screen and the intro to the first location, frame 98.
inline const std::string kToFirstLocation = "tick\nclick q_btn\ntick 53\nclick q1_btn\n";

// The shortest way from 98 to the map's last location, 348.
inline const std::string kFirstLocationToLast =
    "click q7_btn\nclick q332_btn\nclick q338_btn\nclick q349_btn\nclick q359_btn\nclick q361_btn\n"
    "click q369_btn\nclick q397_btn\nclick q403_btn\nclick q406_btn\nclick q415_btn\nclick q418_btn\n"
    "click q429_btn\nclick q438_btn\nclick q444_btn\nclick q453_btn\nclick q457_btn\nclick q460_btn\n"
    "click q469_btn\nclick q600_btn\nclick q476_btn\nclick q485_btn\nclick q499_btn\n";

inline const std::string kToDoor = kToFirstLocation + kFirstLocationToLast + "click q650_btn\n";

inline const std::string kThroughDoor = kToDoor + "type txtPas10 \"316907\"\nclick playBut10\n";

// Enters the encounter, frame 351, and arms its timer.
inline const std::string kToEncounter = kThroughDoor + "click q661_btn\n";

}  // namespace script_test
