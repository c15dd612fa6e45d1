// Plays a script fragment (lines of `tick [N]`, `wait MS`, `click NAME`, `press NAME` and
// `type NAME "TEXT"`, as the journeys in journey.h are written) on a play session, as a player's taps and typing: for
// tests of what the game layer does with a session, without a driver or a front end.
#pragma once

#include "engine/display_object.h"
#include "game/play_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

namespace testing_support {

inline void tapShown(game::PlaySession& session, const std::string& name)
{
    const auto control = session.stage().findShown(name);
    ASSERT_TRUE(control) << name << " is not shown";
    session.tap(control, session.stage().now());
}

inline void playSteps(game::PlaySession& session, const std::string& steps)
{
    std::istringstream lines(steps);
    for (std::string command, argument; lines >> command;) {
        if (command == "tick") {
            std::getline(lines, argument);
            for (int n = argument.empty() ? 1 : std::stoi(argument); n > 0; --n)
                session.advanceTo(session.stage().nextTickTime());
        } else if (command == "wait") {
            long ms = 0;
            lines >> ms;
            session.advanceTo(session.stage().now() + std::chrono::milliseconds{ms});
        } else if (command == "click") {
            lines >> argument;
            tapShown(session, argument);
        } else if (command == "press") {
            lines >> argument;
            const auto control = session.stage().findShown(argument);
            ASSERT_TRUE(control) << argument << " is not shown";
            const artwork::Rect r = session.stage().shownRect(*control);
            session.pointerDown(r.x + r.w / 2, r.y + r.h / 2, session.stage().now());
        } else if (command == "type") {
            lines >> argument;
            std::string rest;
            std::getline(lines, rest);
            const auto field = std::dynamic_pointer_cast<engine::TextField>(session.stage().findShown(argument));
            ASSERT_TRUE(field) << argument << " is no shown text field";
            session.setText(*field, rest.substr(rest.find('"') + 1, rest.rfind('"') - rest.find('"') - 1),
                            session.stage().now());
        } else {
            FAIL() << "a step the fragment player does not know: " << command;
        }
    }
}

}  // namespace testing_support
