// The play session driven directly, as every front end drives it: inputs at their own times,
// the services component served first, what reached the game recorded, and the status reports
// an input causes delivered before it returns.
#include "components/desktop_component.h"
#include "game/play_session.h"
#include "game/script_grammar.h"
#include "scene/story_frames.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"
#include "support/journey.h"
#include "support/session_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

namespace {

using game::InputOutcome;
using namespace std::chrono_literals;

// played() cuts this many characters off the front of the record, so its length must match the
// heading the recorder writes.
constexpr std::string_view kRecordHeader = "# A recorded session; replay it with: escape --script FILE\n";

// The shipped game on the title screen, with the desktop services component (its adverts the
// placeholder that covers the game) and a recorder.
class PlaySessionTest : public testing::Test {
protected:
    PlaySessionTest()
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        // The notices go to a callback that does nothing. The fixture keeps its own share of the
        // component.
        services_ = std::make_shared<components::DesktopComponent>([](const std::string&) {},
                                                                   components::DesktopComponent::Adverts::Placeholder);
        options.desktop = services_;
        session_ = std::make_unique<game::PlaySession>(options, &recorder_);
        // Moving the stage on writes nothing by itself. The first recorded wait still counts from
        // zero, which is why the tests expect "wait 1000" for an input at 1000 ms.
        session_->advanceTo(session_->stage().nextTickTime());  // the title screen holds
    }

    artwork::Rect where(const std::string& name)
    {
        const auto control = session_->stage().findShown(name);
        EXPECT_TRUE(control) << name << " is not shown";
        // A control that is missing gives an empty rectangle after the failed check, since gtest's
        // ASSERT macros can't be used in a function that returns a value.
        return control ? session_->stage().shownRect(*control) : artwork::Rect{};
    }
    // What the record holds after its heading, which comes with its first line.
    std::string played() const
    {
        const std::string all = record_.str();
        // An empty record has no heading yet, and substr past its end would throw.
        return all.empty() ? all : all.substr(kRecordHeader.size());
    }
    // Both parts matter: the click that starts the intro is seen by the scene no longer being
    // held.
    bool onTitle() const { return session_->scene().frameNumber() == 2 && session_->scene().isHeld(); }
    // A full-screen advert, which holds every input until it is closed.
    void showAdvert()
    {
        services::VantuSDK::showAd(2, 102);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(session_->servicesHoldInput());
    }

    // The order matters: the recorder writes to this stream and the session holds a pointer to the
    // recorder, so the session comes last and is destroyed first.
    std::ostringstream record_;
    game::SessionRecorder recorder_{record_};
    std::shared_ptr<components::DesktopComponent> services_;
    std::unique_ptr<game::PlaySession> session_;
};

TEST_F(PlaySessionTest, EachInputMovesTheGameToItsTimeFirstAndIsRecordedAsPlayed)
{
    const artwork::Rect start = where("q_btn");
    ASSERT_TRUE(onTitle());
    session_->pointerDown(start.x + start.w / 2, start.y + start.h / 2, 1000ms);
    EXPECT_EQ(session_->stage().now(), 1000ms);
    EXPECT_TRUE(onTitle()) << "a press alone is no click";
    session_->pointerUp(start.x + start.w / 2, start.y + start.h / 2, 1250ms);
    EXPECT_EQ(session_->stage().now(), 1250ms);
    EXPECT_FALSE(session_->scene().isHeld()) << "the click should start the intro";
    EXPECT_EQ(session_->key(engine::Key::Menu, 1300ms), InputOutcome::Game);
    session_->end(1500ms);
    // Each wait is the gap since the previous recorded input: 1250 - 1000 = 250, then 1300 - 1250
    // = 50. end() writes the remaining 1500 - 1300 = 200.
    EXPECT_EQ(played(), "wait 1000\npress q_btn\nwait 250\nrelease q_btn\nwait 50\nkey menu\nwait 200\n");
}

TEST_F(PlaySessionTest, ALiftAfterAPressBesideEveryControlIsNoRelease)
{
    session_->pointerDown(1, 1, 100ms);
    session_->pointerUp(1, 1, 200ms);
    // Neither half leaves a line, and the time that passed isn't written either until something is
    // recorded.
    EXPECT_EQ(played(), "");
}

TEST_F(PlaySessionTest, WhileAnAdvertHoldsEveryInputNothingReachesTheGameOrTheRecord)
{
    showAdvert();
    const artwork::Rect start = where("q_btn");
    // Looked up once and kept, so the tap after the advert closes goes to the same control that
    // was refused while it was up.
    const auto control = session_->stage().findShown("q_btn");
    EXPECT_EQ(session_->tap(control, 100ms), InputOutcome::Ignored);
    EXPECT_EQ(session_->press(*control, 150ms), InputOutcome::Ignored);
    EXPECT_EQ(session_->key(engine::Key::Menu, 200ms), InputOutcome::Ignored);
    // The advert's body under the finger: the component takes the press, and the lift with it.
    EXPECT_EQ(session_->pointerDown(start.x + start.w / 2, start.y + start.h / 2, 300ms), nullptr);
    // The lift must follow its press to the component; passed to the game, it would be a release
    // with no press.
    session_->pointerUp(start.x + start.w / 2, start.y + start.h / 2, 350ms);
    EXPECT_TRUE(onTitle());
    EXPECT_EQ(played(), "");

    // Services means the component used the key, while Ignored above means nobody did.
    EXPECT_EQ(session_->key(engine::Key::Back, 400ms), InputOutcome::Services) << "Back closes the advert";
    EXPECT_FALSE(session_->servicesHoldInput());
    EXPECT_EQ(played(), "") << "the Back that closed it is the component's, not the game's";
    EXPECT_EQ(session_->tap(control, 500ms), InputOutcome::Game);
    // The refused inputs from 100 to 400 ms left no waits of their own, so a single wait covers
    // all 500 ms. A tap is a press and a release at the same moment, with no wait between.
    EXPECT_EQ(played(), "wait 500\npress q_btn\nrelease q_btn\n");
}

TEST_F(PlaySessionTest, KeysOverAnAdvertAreTheComponentsAndReachNeitherTheGameNorTheRecord)
{
    // False tells the front end that the component did not want the key, so it may use it for the
    // game's own focus.
    EXPECT_FALSE(session_->moveServicesFocus(true, 50ms)) << "nothing up: the keys are the game's";
    EXPECT_FALSE(session_->pickServicesFocus(60ms));
    showAdvert();
    EXPECT_TRUE(session_->moveServicesFocus(true, 100ms));
    EXPECT_EQ(session_->stage().now(), 100ms) << "on the screen as it stands at the key's time";
    EXPECT_TRUE(session_->servicesFocusRing()) << "the ring on its Close";
    // Picking acts on the control under the ring, so the move before it is needed to put the ring
    // on Close.
    EXPECT_TRUE(session_->pickServicesFocus(200ms));
    EXPECT_FALSE(session_->servicesHoldInput()) << "Close closed it";
    EXPECT_EQ(session_->servicesFocusRing(), std::nullopt);
    EXPECT_TRUE(onTitle());
    session_->end(300ms);
    // Moving and picking advanced the clock to 200 ms without a line, so end() writes the whole
    // 300 ms as one wait.
    EXPECT_EQ(played(), "wait 300\n") << "nothing of it reached the record";
}

TEST_F(PlaySessionTest, TheReportsAnInputCausesAreDeliveredBeforeItReturns)
{
    showAdvert();
    int hidden = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns; the event bridge is class-wide and not tied to this fixture.
    const auto listener = engine::makeListener([&hidden](engine::Event&) { ++hidden; });
    services::VantuSDK::addEventListener(services::VantuEvent::ON_AD_HIDE, listener);
    std::optional<artwork::Rect> close;
    // The button is found by its label because the component's drawings are not controls of the
    // stage and findShown is no help here.
    for (const auto& item : session_->overlays()) {
        if (item.look.label == "Close")
            close = item.rect;
    }
    ASSERT_TRUE(close) << "the advert should have a Close button";
    session_->pointerDown(close->x + close->w / 2, close->y + close->h / 2, 100ms);
    // Checked straight after the press, with no further advance or lift that could deliver the
    // report late.
    EXPECT_EQ(hidden, 1) << "the advert's hide should have been told as the tap was done";
    services::VantuSDK::removeEventListener(services::VantuEvent::ON_AD_HIDE, listener);
}

// Bytes typed that are not UTF-8 (a terminal set to another encoding) reach the field as U+FFFD,
// so the field holds exactly what its record line says and a replay types the same.
TEST(PlaySessionText, BytesThatAreNotUtf8GoIntoTheFieldAsTheRecordCanSayThem)
{
    struct Case {
        const char* what;
        std::string typed;
        std::string held;
    };
    // Every byte that can't be part of a character becomes its own U+FFFD: three for the
    // surrogate, two for the overlong slash, one for the lone lead byte. Literals are split after
    // a hex escape because it would otherwise swallow the digit that follows.
    const Case cases[] = {
        {"a stray byte",
         "3\xff"
         "1",
         "3\uFFFD"
         "1"},
        {"a character cut short", "31\xc3", "31\uFFFD"},
        {"a surrogate",
         "\xed\xa0\x80"
         "6",
         "\uFFFD\uFFFD\uFFFD"
         "6"},
        {"an overlong slash", "\xc0\xaf", "\uFFFD\uFFFD"},
        {"well-formed text stays", "9\u00e9\u20ac\U0001F600", "9\u00e9\u20ac\U0001F600"},
    };
    // Both ways into the field are tried, replacing the whole text and typing at the focus, since
    // each must clean the bytes.
    for (const bool whole : {true, false}) {
        for (const Case& c : cases) {
            // A new record and session for each case, so the field starts untouched and the last
            // line belongs to this case.
            std::ostringstream record;
            game::SessionRecorder recorder(record);
            game::GameOptions options;
            options.artworkPath = ESCAPE_ARTWORK_PATH;
            game::PlaySession session(options, &recorder);
            testing_support::playSteps(session, script_test::kToDoor);
            const auto field =
                std::dynamic_pointer_cast<engine::TextField>(session.stage().findShown(std::string(scene::kDoorField)));
            ASSERT_TRUE(field) << "the door's field should be shown";
            if (whole) {
                session.setText(*field, c.typed, session.stage().now());
            } else {
                // insertText names no field, so the tap must first give this one the focus.
                testing_support::tapShown(session, field->name());
                session.insertText(c.typed, session.stage().now());
            }
            EXPECT_EQ(field->text(), c.held) << c.what << (whole ? ", set whole" : ", typed");
            const std::string all = record.str();
            // The record ends in a newline, so the search starts one character before it. In
            // "a\nb\n", size 4, it starts at 2, finds the newline at 1 and gives "b\n"; the parser
            // then gets "b".
            const std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
            const auto line = game::parseScriptLine(last.substr(0, last.size() - 1));
            ASSERT_TRUE(line && line->command == game::ScriptCommand::Type) << c.what << ": " << last;
            EXPECT_EQ(line->args.back().value, c.held) << c.what << ": the record should type what the field holds";
        }
    }
}

}  // namespace
