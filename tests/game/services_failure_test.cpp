// A services component that fails inside a call does not stop the game: the bridge drops the
// call, tells the game's debug log, which the trace carries as any other debug line, and the
// game goes on.
#include "game/game.h"
#include "game/trace_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class BrokenComponent : public engine::NativeComponent {
public:
    engine::Answer call(const std::string& function, const engine::WireArgs&) override
    {
        throw std::runtime_error(function + " is broken");
    }
};

TEST(ServicesFailure, TheBannerThatFailsIsOneDebugLineAndTheTitleStillComes)
{
    std::vector<std::string> lines;
    game::TraceWriter trace([&](const std::string& line) { lines.push_back(line); });
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.services = std::make_shared<BrokenComponent>();
    options.trace = &trace;
    game::Game game(options);
    game.stage().advanceTo(std::chrono::seconds(1));

    const auto banner = std::find(lines.begin(), lines.end(), "native showAd 1 8");
    ASSERT_NE(banner, lines.end()) << "the start-up should ask for the banner";
    ASSERT_NE(banner + 1, lines.end());
    EXPECT_EQ(*(banner + 1),
              "log VantuSDK.showAd: the services component failed (showAd is broken); the call is dropped");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("log "); }), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "enter 2"), lines.end()) << "the game should go on to the title";
}

}  // namespace
