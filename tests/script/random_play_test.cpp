// A long random play by the soak's player (presses, clicks, keys, texts, time, the bridge and the
// component, jumps to any held screen): nothing may crash, and a held screen always has its
// controls bound.
// Set ESCAPE_TEST_SEED to repeat or vary a run; every failure names the seed.
#include "game/play_session.h"
#include "scene/frame_records.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "support/random_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

std::map<int, const scene::HeldFrame*> heldFramesByNumber()
{
    std::map<int, const scene::HeldFrame*> out;
    for (const auto& r : scene::locationTable())
        out[r.frame] = &r;
    for (const auto& r : scene::storyHeldFrames())
        out[r.frame] = &r;
    return out;
}

TEST(RandomPlay, NothingCrashesAndEveryHeldScreenHasItsControlsBound)
{
    const char* fromEnv = std::getenv("ESCAPE_TEST_SEED");
    const unsigned seed = fromEnv ? static_cast<unsigned>(std::strtoul(fromEnv, nullptr, 10)) : 20261223u;
    SCOPED_TRACE("ESCAPE_TEST_SEED=" + std::to_string(seed));

    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::PlaySession session(options);
    random_play::RandomPlayer player(session, seed);
    const auto heldFrames = heldFramesByNumber();

    for (int step = 0; step < 5000; ++step) {
        const std::string_view kind = player.step();
        const engine::Timeline& main = session.scene();
        ASSERT_GE(main.frameNumber(), 1);
        ASSERT_LE(main.frameNumber(), main.frameCount());
        auto record = heldFrames.find(main.frameNumber());
        if (!main.isHeld() || record == heldFrames.end())
            continue;
        for (const auto& binding : record->second->bindings) {
            auto control = main.control(binding.control);
            ASSERT_TRUE(control) << binding.control << " on frame " << main.frameNumber() << ", step " << step << " ("
                                 << kind << ")";
            EXPECT_TRUE(control->clickHandlers().contains(scene::handlerNameFor(binding.control)))
                << binding.control << " on frame " << main.frameNumber() << ", step " << step << " (" << kind << ")";
        }
    }
}

}  // namespace
