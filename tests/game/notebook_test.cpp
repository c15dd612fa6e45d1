// The notebook of the shipped game, played through the play session: what it holds after each
// walk, read as a front end reads it.
#include "game/notebook.h"
#include "game/play_session.h"
#include "game/screen_description.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "support/journey.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace {

// The place where the shipped artwork writes the code.
constexpr int kCodePlace = 280;

// Each test plays clicks through a real session and then asks for a fresh notebook. The set of
// seen places grows only through the session's scene callback, so the tests never fill it by hand.
class NotebookTest : public testing::Test {
protected:
    NotebookTest()
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        // The session calls this for each scene it enters. The lambda holds this and writes to
        // seen_, so the fixture must stay in place for as long as the session lives.
        options.sceneEntered = [this](int frame) { seen_.entered(frame); };
        session_ = std::make_unique<game::PlaySession>(options);
    }

    void play(const std::string& steps) { testing_support::playSteps(*session_, steps); }
    game::Notebook notebook() const
    {
        // Nothing is cached: the notebook is worked out from the seen set and the player's frame
        // at the time of the call, so ask again after every walk.
        return game::notebookOf(session_->stage().artwork(), seen_, session_->scene().frameNumber());
    }
    std::string heading() const { return game::describeScreen(session_->stage()).name; }
    // The clicks of the shortest way from where the player stands to a place of the map.
    std::string wayTo(int place) const
    {
        // A breadth-first search, so the first way found to a place is a shortest one. The map
        // also marks what was visited, which keeps loops between locations from running forever.
        std::map<int, std::pair<int, std::string>> cameFrom;  // place: the one before, the click
        const int from = session_->scene().frameNumber();
        std::deque<int> next{from};
        cameFrom[from] = {0, ""};
        while (!next.empty() && !cameFrom.contains(place)) {
            const int at = next.front();
            next.pop_front();
            for (const scene::Binding& way : scene::findLocation(at)->bindings) {
                // Targets without a location entry are skipped. That keeps the dereference of
                // findLocation(at) valid for every queued place, though the starting frame must be
                // a location too.
                if (scene::findLocation(way.target) && !cameFrom.contains(way.target)) {
                    cameFrom[way.target] = {at, "click " + std::string(way.control) + "\n"};
                    next.push_back(way.target);
                }
            }
        }
        std::string clicks;
        // Walks back from the goal and puts each click in front of the later ones. If the player
        // already stands there the result is empty; if no way was found, at() throws and the test
        // fails.
        for (int at = place; at != from; at = cameFrom.at(at).first)
            clicks = cameFrom.at(at).second + clicks;
        return clicks;
    }

    // Declared before session_, so it exists before the session can report a scene and is
    // destroyed after it.
    game::SeenPlaces seen_;
    std::unique_ptr<game::PlaySession> session_;
};

TEST_F(NotebookTest, CountsThePlacesSeenAndNamesThoseWithWaysNotTakenNearestFirst)
{
    EXPECT_EQ(notebook().placesSeen, 0u);
    EXPECT_EQ(game::notebookLines(notebook(), 5),
              (std::vector<std::string>{"Places seen: 0 of 251.", "No place seen yet."}));

    play(script_test::kToFirstLocation + "click q8_btn\nclick q6_btn\n");  // the hall, hallway 1, gallery 1
    const std::string gallery = heading();
    game::Notebook book = notebook();
    EXPECT_EQ(book.placesSeen, 3u);
    EXPECT_EQ(book.places, 251u);
    ASSERT_EQ(book.open.size(), 3u) << "each of the three has ways to places not seen";
    EXPECT_EQ(book.open[0].name, gallery) << "where the player stands comes first";
    EXPECT_EQ(book.open[0].moves, 0);
    EXPECT_EQ(book.open[1].frame, 99);
    EXPECT_EQ(book.open[1].moves, 1);
    // The hall and the gallery have been seen, so five ways less two leaves three.
    EXPECT_EQ(book.open[1].unseen, 3u) << "three of the hallway's five ways lead where the player has not been";
    EXPECT_EQ(book.open[2].frame, scene::kFirstLocation);
    EXPECT_EQ(book.open[2].moves, 2);
    EXPECT_FALSE(book.code);

    const auto lines = game::notebookLines(book, 2);
    EXPECT_EQ(lines.front(), "Places seen: 3 of 251.");
    // Three places are open and the limit is two, which leaves one for the closing line.
    EXPECT_EQ(lines.back(), "And 1 place more.") << "only the two nearest named";

    // A side view off the hallway seen: the hallway keeps its other ways.
    play("click q21_btn\nclick q3_btn\nclick q11_btn\n");
    // The side view is now seen, so the hallway's count falls from three to two; at zero moves it
    // also heads the list.
    EXPECT_EQ(notebook().open[0].frame, 99);
    EXPECT_EQ(notebook().open[0].unseen, 2u);
}

TEST_F(NotebookTest, HoldsTheCodeAndWhereItIsWrittenOnlyOnceThatPlaceWasSeenAndNeverMovesTheGame)
{
    play(script_test::kToDoor);
    EXPECT_FALSE(notebook().code) << "the shortest way to the door passes beside the code, not by it";
    EXPECT_EQ(notebook().open.front().moves, 2)
        << "at the door: one move back to the passage before it, one more to the junction before that";
    play("click q651_btn\n");
    // wayTo searches from where the player stands when it is called, so each leg can be built only
    // after the one before it was played.
    play(wayTo(kCodePlace));
    // Taken while the player is at the code's place, because heading() describes only the current
    // screen.
    const std::string alcove = heading();
    const int frame = session_->scene().frameNumber();
    play(wayTo(scene::kFirstLocation));
    const game::Notebook book = notebook();
    ASSERT_TRUE(book.code);
    EXPECT_EQ(*book.code, scene::kDoorCode);
    EXPECT_EQ(book.codePlace, alcove);
    EXPECT_EQ(game::notebookLines(book, 3).at(1), "The code: 316907, written in " + alcove + ".");
    EXPECT_EQ(session_->scene().frameNumber(), scene::kFirstLocation) << "reading it moves nobody";
    // Shows that the code was read somewhere else, so the check above really follows a walk back.
    EXPECT_NE(frame, scene::kFirstLocation);
}

}  // namespace
