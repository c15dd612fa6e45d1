/*
 * Holds handlerNameFor to names at the edges of its rule: _btn counts only at the very end, so
 * q7_btn_x becomes q7_btn_xF, and a bare _btn leaves just F.
 */
#include "scene/frame_records.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(HandlerNameFor, ButtonSuffixBecomesFOtherNamesGetFAppended)
{
    const struct {
        std::string_view control;
        std::string_view handler;
    } cases[] = {
        {"q7_btn", "q7F"},   {"q1000_btn", "q1000F"}, {"q_btn", "qF"},           {"vrag", "vragF"},
        {"vrag2", "vrag2F"}, {"_btn", "F"},           {"q7_btn_x", "q7_btn_xF"}, {"q7btn", "q7btnF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scene::handlerNameFor(c.control), c.handler) << "control " << c.control;
    }
}

}  // namespace
