// What a game takes over and gives back: the class-wide services bridge, bound to its stage, and
// the desktop component's clock. A game that ends undoes only what is still its own, so that a
// game made after it keeps working.
#include "components/desktop_component.h"
#include "components/recording_component.h"
#include "game/game.h"
#include "services/vantu_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using components::DesktopComponent;

game::GameOptions withServices(std::shared_ptr<engine::NativeComponent> services)
{
    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    options.services = std::move(services);
    return options;
}

TEST(GameLifetime, AGameThatEndsLeavesTheBridgeOfALaterGameBound)
{
    auto first = std::make_unique<game::Game>(withServices(std::make_shared<components::RecordingComponent>()));
    {
        game::Game later(withServices(std::make_shared<components::RecordingComponent>()));
        first.reset();
        EXPECT_TRUE(services::VantuSDK::isSupported()) << "the later game's component should still be reached";
    }
    EXPECT_FALSE(services::VantuSDK::isSupported()) << "the last game to end unbinds the bridge";
}

TEST(GameLifetime, TheDesktopComponentKeepsTheClockOfTheLatestGame)
{
    auto desktop = std::make_shared<DesktopComponent>([](const std::string&) {});
    game::GameOptions options = withServices(nullptr);
    options.desktop = desktop;
    auto first = std::make_unique<game::Game>(options);
    game::Game later(options);
    const engine::Micros at = std::chrono::seconds{5};
    later.stage().advanceTo(at);
    first.reset();
    services::VantuSDK::toast("Saved", false);
    EXPECT_EQ(desktop->nextChange(at), at + DesktopComponent::kShortNotice - DesktopComponent::kNoticeFade)
        << "the notice should start at the later game's time";
}

}  // namespace
