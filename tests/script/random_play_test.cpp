// A long random play: clicks on whatever is shown, presses on props, ticks, waits, Back, typing
// at the door, and jumps to any held screen. Nothing may crash, and a held screen always has its
// controls bound.
// Set ESCAPE_TEST_SEED to repeat or vary a run; every failure names the seed.
#include "game/game.h"
#include "scene/frame_records.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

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
    std::mt19937 random(seed);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    game::GameOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    game::Game game(options);
    platform::Stage& stage = game.stage();
    const auto heldFrames = heldFramesByNumber();

    for (int step = 0; step < 3000; ++step) {
        std::vector<std::shared_ptr<platform::Control>> controls;
        for (platform::Control* object : stage.shownObjects()) {
            if (object->placement() && object->isControl())
                controls.push_back(object->shared_from_this());
        }
        const int roll = below(100);
        if (roll < 60 && !controls.empty()) {
            auto& control = controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
            stage.press(*control);
            stage.release(control->isAttached() && below(10) ? control.get() : nullptr);
        } else if (roll < 85) {
            stage.runTicks(1 + below(80));
        } else if (roll < 90) {
            stage.advanceTo(stage.now() + 1000 * below(4000));
        } else if (roll < 92) {
            stage.keyDown(platform::Key::Back);
        } else if (roll < 95) {
            // A jump to any held screen, so that the run reaches the door and beyond often.
            auto jump = heldFrames.begin();
            std::advance(jump, below(static_cast<int>(heldFrames.size())));
            game.scene().holdAt(jump->first);
        } else if (auto field = std::dynamic_pointer_cast<platform::TextField>(stage.findShown(scene::kDoorField))) {
            field->setText(below(2) ? std::string(scene::kDoorCode) : "12345" + std::to_string(below(10)));
        }

        const platform::Timeline& main = game.scene();
        ASSERT_GE(main.frameNumber(), 1);
        ASSERT_LE(main.frameNumber(), main.frameCount());
        auto record = heldFrames.find(main.frameNumber());
        if (!main.isHeld() || record == heldFrames.end())
            continue;
        for (const auto& binding : record->second->bindings) {
            auto control = main.control(binding.control);
            ASSERT_TRUE(control) << binding.control << " on frame " << main.frameNumber() << ", step " << step;
            EXPECT_TRUE(control->clickHandlers().contains(scene::handlerNameFor(binding.control)))
                << binding.control << " on frame " << main.frameNumber() << ", step " << step;
        }
    }
}

}  // namespace
