// What each screenshot of the README shows of the door's field: scripts/make-screens.sh writes
// the script of each shot, and each is replayed here with the feedback the screenshot draws. The
// field, where it shows, is empty or holds digits of no part of the code, and so is the field in
// the door's picture that fades over the screen behind the door after it opens.
#include "game/play_session.h"
#include "game/screen_feedback.h"
#include "scene/main_scene.h"
#include "scene/story_frames.h"
#include "support/own_temp_path.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

bool holdsADigitOfTheCode(const std::string& text) { return text.find_first_of(scene::kDoorCode) != std::string::npos; }

TEST(ScreenshotStates, NoScreenshotShowsADigitOfTheCodeInTheField)
{
    const std::filesystem::path scripts = testing_support::ownTempPath("screen_scripts");
    std::filesystem::remove_all(scripts);
    std::filesystem::create_directories(scripts);
    const std::string write =
        "ESCAPE_SCREEN_SCRIPTS='" + scripts.string() + "' bash '" ESCAPE_MAKE_SCREENS "' >/dev/null";
    ASSERT_EQ(std::system(write.c_str()), 0) << write;

    std::size_t shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
        ++shots;
        const std::string shot = entry.path().stem().string();
        std::ifstream in(entry.path());
        const std::string steps{std::istreambuf_iterator<char>(in), {}};

        game::ScreenFeedback feedback;
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        options.sceneEntered = [&feedback](int frame) { feedback.sceneEntered(frame); };
        game::PlaySession session(options);
        feedback.watch(session.stage());
        testing_support::playSteps(session, steps);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << shot << ": its script does not play";

        game::Picture picture;
        feedback.picture(session.stage(), picture);
        for (const engine::DisplayItem& item : picture.shown) {
            if (const auto* field = dynamic_cast<const engine::TextField*>(item.object)) {
                EXPECT_FALSE(holdsADigitOfTheCode(field->text())) << shot << ": the field holds " << field->text();
            }
        }
        // The door's picture, fading: its field lies where the door places it.
        const auto& placements = session.stage().artwork().find(scene::MainScene::kClassName)->placements;
        const auto door = std::find_if(placements.begin(), placements.end(),
                                       [](const auto& p) { return p.name == scene::kDoorField; });
        ASSERT_NE(door, placements.end());
        for (const auto& item : picture.over) {
            if (item.rect == door->rect) {
                EXPECT_FALSE(holdsADigitOfTheCode(item.look.label))
                    << shot << ": the door's fading picture shows " << item.look.label;
            }
        }
        std::filesystem::remove(entry.path());
    }
    EXPECT_GE(shots, 10u) << "make-screens.sh wrote the scripts of too few shots";
    std::filesystem::remove_all(scripts);
}

}  // namespace
