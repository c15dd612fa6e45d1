// The desktop services component, reached the way the game reaches it: through the services
// bridge, under the bridge's extension identifier. What it shows is read from describe() and
// overlays(), what it reports from the bridge's listeners, and the player acts through tap(),
// back() and choose().
#include "components/desktop_component.h"
#include "components/desktop_layout.h"
#include "components/wire_format.h"
#include "engine/native_extension.h"
#include "services/extension_id.h"
#include "services/native_functions.h"
#include "services/vantu_event.h"
#include "services/vantu_sdk.h"
#include "support/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using components::DesktopComponent;
using components::OverlayItem;
using engine::Micros;
using engine::Text;
using engine::WireArgs;
using engine::WireValue;
using services::VantuEvent;
using services::VantuSDK;
using Lines = std::vector<std::string>;
namespace fn = services::native_functions;
namespace layout = components::desktop_layout;

constexpr Micros kSecond = std::chrono::seconds{1};

// Works the component from both sides: the game's calls go in through VantuSDK's static functions,
// while the test looks, taps and picks on desktop itself. Time stands still unless a test assigns
// to now. VantuSDK's registry and listeners outlive a single test, so SetUp installs them and
// TearDown has to take them out again.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry goes in first, since fresh() registers the component there and makes
        // VantuSDK open its next context on it. The listeners are added once and stay through
        // later calls of fresh(), because they belong to VantuSDK and not to the component.
        VantuSDK::useExtensions(&registry_);
        fresh();
        for (const char* type : {VantuEvent::ON_AD_SHOW, VantuEvent::ON_AD_HIDE, VantuEvent::ON_AD_CLICK}) {
            // Turns a report into one comparable line, its type and its data, such as "OnAdShow
            // null". The cast relies on these three types being sent as VantuEvent. The lambda
            // holds this, so it must not outlive the fixture.
            auto listener = engine::makeListener([this](engine::Event& e) {
                reports_.push_back(e.type() + " " +
                                   components::formatWireValue(static_cast<const VantuEvent&>(e).data));
            });
            VantuSDK::addEventListener(type, listener);
            // The pointer is kept because removal needs the same listener again. It is moved only
            // after addEventListener has been given it.
            listeners_.emplace_back(type, std::move(listener));
        }
    }

    // The listeners and the registry both lead back to this fixture, so VantuSDK must let go of
    // them before the members are destroyed; otherwise the next test's events would reach a dead
    // object.
    void TearDown() override
    {
        for (const auto& [type, listener] : listeners_)
            VantuSDK::removeEventListener(type, listener);
        VantuSDK::useExtensions(nullptr);
    }

    // A new component in place of the old one, on a clock back at 0, with no notes. Most of
    // these tests look at the advert placeholder that a phone's flow is checked with.
    void fresh(DesktopComponent::Adverts adverts = DesktopComponent::Adverts::Placeholder)
    {
        // The clock goes back before the new component is built, so a test that wants another time
        // has to set now after calling fresh().
        now = Micros{0};
        notes.clear();
        // Notes go into the fixture's own list, so they can still be read after desktop has been
        // replaced, until the next fresh() clears them.
        desktop =
            std::make_shared<DesktopComponent>([this](const std::string& line) { notes.push_back(line); }, adverts);
        desktop->useClock(clock_);
        registry_.registerComponent(services::kExtensionId, desktop);
        VantuSDK::dispose();  // the next call opens a context on the new component
        // Reports may still be waiting in the registry. They are delivered first and then thrown
        // away; clearing the list alone would let them turn up in the new component's first look.
        registry_.deliverPendingReports();
        reports_.clear();
    }

    // The status reports sent since the last look, as the bridge's listeners got them.
    Lines reports()
    {
        // Reports wait in the registry until they are delivered here. The exchange leaves the list
        // empty, so a second look shows just what came in between, and an expected Lines{} means
        // that nothing more was sent.
        registry_.deliverPendingReports();
        return std::exchange(reports_, {});
    }

    // A call straight to the component, as a context carries it, answer and all.
    engine::Answer callDirectly(std::string_view function, const WireArgs& args)
    {
        // Goes round VantuSDK's typed functions, so that a test can send an unknown name or a
        // wrong argument list and see the answer or the exception itself.
        return registry_.createContext(services::kExtensionId)->call(std::string(function), args);
    }

    // What is drawn now with that label, if anything; valid until the next look.
    const OverlayItem* shownItem(const std::string& label)
    {
        // The items are stored in a member because the returned pointer leads into them; a local
        // list would be gone on return. If two items share a label, the first one is found.
        drawn_ = desktop->overlays(now);
        for (const OverlayItem& item : drawn_) {
            if (item.look.label == label)
                return &item;
        }
        return nullptr;
    }

    // Taps the middle of what is drawn with that label.
    bool tapOn(const std::string& label)
    {
        // A missing label is recorded as a failure and gives false, so nothing null is followed;
        // the test goes on, since ADD_FAILURE does not stop it.
        const OverlayItem* item = shownItem(label);
        if (!item) {
            ADD_FAILURE() << "nothing labelled \"" << label << "\" is drawn";
            return false;
        }
        return desktop->tap(item->rect.x + item->rect.w / 2, item->rect.y + item->rect.h / 2, now);
    }

    // The one source of time for the tests: passed to tap(), back() and overlays(), and read by
    // the component's clock for calls that carry no time.
    Micros now{0};
    Lines notes;
    std::shared_ptr<DesktopComponent> desktop;

private:
    engine::NativeExtensions registry_;
    // Reads now at each call, so assigning to now moves the component's time without telling it.
    const std::shared_ptr<const DesktopComponent::Clock> clock_ =
        std::make_shared<const DesktopComponent::Clock>([this] { return now; });
    std::vector<std::pair<std::string, engine::ListenerPtr>> listeners_;
    // Filled by the listeners, emptied by reports() and fresh().
    Lines reports_;
    std::vector<OverlayItem> drawn_;
};

// Calls made by the game, and what they should show.
struct Shown {
    // Names the case in failure messages. In the test of the other functions it is also the text
    // that the note has to start with.
    const char* what;
    std::function<void()> calls;
    // What describe() should return; left empty and unread by the tests that check something else.
    Lines lines;
    bool modal = false;  // takes all input
};

TEST_F(DesktopTest, EachCallShowsWhatItAsksFor)
{
    // An absent text, which is not the same value as "". The cases use both: either one leaves out
    // its button, and an absent title or message leaves out its line.
    const Text none;
    // The first argument of showAd is the mode, 1 for the banner and 2 for the full-screen advert.
    // Banner places run from left to right, three to a row from the top: 1 is the top left, 6 the
    // middle right and 8 the bottom centre. A place outside the grid, such as 102, shows no
    // banner.
    const Shown cases[] = {
        {"a banner at the bottom centre", [] { VantuSDK::showAd(1, 8); }, {"Advert banner at the bottom centre."}},
        {"a banner at the top left", [] { VantuSDK::showAd(1, 1); }, {"Advert banner at the top left."}},
        {"a banner asked again moves",
         [] {
             VantuSDK::showAd(1, 8);
             VantuSDK::showAd(1, 6);
         },
         {"Advert banner at the middle right."}},
        {"a banner at a game moment has no place", [] { VantuSDK::showAd(1, 102); }, {}},
        {"an advert of no known mode", [] { VantuSDK::showAd(3, 8); }, {}},
        {"hideAd takes the banner away",
         [] {
             VantuSDK::showAd(1, 8);
             VantuSDK::hideAd(1);
         },
         {}},
        {"closeBanner takes it away",
         [] {
             VantuSDK::showAd(1, 8);
             VantuSDK::closeBanner();
         },
         {}},
        {"the full-screen advert",
         [] { VantuSDK::showAd(2, 102); },
         {"A full-screen advert covers the game.", "1. Close", "2. Open the advert"},
         true},
        {"hiding the full-screen advert leaves the banner",
         [] {
             VantuSDK::showAd(1, 8);
             VantuSDK::showAd(2, 102);
             VantuSDK::hideAd(2);
         },
         {"Advert banner at the bottom centre."}},
        {"the quit notice", [] { VantuSDK::onQuit(); }, {"A dialog: Leave the game?", "1. Yes", "2. No"}, true},
        {"the dialog on top is described",
         [] {
             // With two modals up only the upper one is described, so the advert's line is missing
             // here, while the banner, which is no modal, keeps its own.
             VantuSDK::showAd(1, 8);
             VantuSDK::showAd(2, 102);
             VantuSDK::onQuit();
         },
         {"Advert banner at the bottom centre.", "A dialog: Leave the game?", "1. Yes", "2. No"},
         true},
        {"an alert dialog's buttons stand left to right",
         [] { VantuSDK::showAlertDialog("Title", "Message", "Left", "Centre", "Right", true); },
         {"A dialog: Title", "Message", "1. Left", "2. Centre", "3. Right"},
         true},
        {"a button without a text is not shown",
         [none] { VantuSDK::showAlertDialog("Title", none, none, "Centre", "", false); },
         {"A dialog: Title", "1. Centre"},
         true},
        {"a dialog without buttons gets one to leave it",
         [none] { VantuSDK::showAlertDialog(none, "Message", none, none, none, false); },
         {"A dialog: Message", "1. OK"},
         true},
        {"a short notice", [] { VantuSDK::toast("Saved", false); }, {"Notice: Saved"}},
        {"an absent notice text shows an empty notice", [none] { VantuSDK::toast(none, true); }, {"Notice: "}},
    };
    for (const Shown& c : cases) {
        // Each case needs its own component, or a banner or dialog left by the case before would
        // be described too.
        fresh();
        c.calls();
        EXPECT_EQ(desktop->describe(), c.lines) << c.what;
        EXPECT_EQ(desktop->takesAllInput(), c.modal) << c.what;
        // The choices, as a page shows them for buttons, are the numbered lines.
        Lines numbered, choices;
        // Picks out the expected lines that begin with a digit. The cast is needed because isdigit
        // is undefined for a negative char, which a byte of non-ASCII text can be.
        std::copy_if(c.lines.begin(), c.lines.end(), std::back_inserter(numbered), [](const std::string& line) {
            return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
        });
        // Numbers the choices from 1 as describe() does, taking the number before the push: the
        // first gets 0 + 1, giving "1. Close". This ties choices() to the numbers that choose()
        // accepts.
        for (const std::string& choice : desktop->choices())
            choices.push_back(std::to_string(choices.size() + 1) + ". " + choice);
        EXPECT_EQ(choices, numbered) << c.what;
    }
}

TEST_F(DesktopTest, EveryOtherFunctionNotesWhatWasAskedAndShowsNothing)
{
    // The names are those of the bridge's functions, not of VantuSDK's methods: hasMoreGame()
    // notes "isHasMoreGame", and shareCustom() notes "share" with three arguments. Texts stand in
    // quotes, numbers and booleans without.
    const Shown cases[] = {
        {"onStart", [] { VantuSDK::onStart(); }, {}},
        {"onStop", [] { VantuSDK::onStop(); }, {}},
        {"onPause", [] { VantuSDK::onPause(); }, {}},
        {"onResume", [] { VantuSDK::onResume(); }, {}},
        {"onDestroy", [] { VantuSDK::onDestroy(); }, {}},
        {"showMoreGame", [] { VantuSDK::showMoreGame(); }, {}},
        {"showInWebView \"http://u\"", [] { VantuSDK::showUrlInWebView("http://u"); }, {}},
        {"isHasMoreGame", [] { VantuSDK::hasMoreGame(); }, {}},
        {"getMoreUrl", [] { VantuSDK::getMoreUrl(); }, {}},
        {"hasFreeCoin", [] { VantuSDK::hasFreeCoin(); }, {}},
        {"showFreeCoin", [] { VantuSDK::showFreeCoin(); }, {}},
        {"doBilling 7", [] { VantuSDK::doBilling(7); }, {}},
        {"signIn", [] { VantuSDK::signIn(); }, {}},
        {"signOut", [] { VantuSDK::signOut(); }, {}},
        {"showLeaderBoards \"board\"", [] { VantuSDK::showLeaderboards("board"); }, {}},
        {"showAllLeaderBoards", [] { VantuSDK::showAllLeaderboards(); }, {}},
        {"showAchievements", [] { VantuSDK::showAchievements(); }, {}},
        {"submitScore \"board\" 1500", [] { VantuSDK::submitScore("board", 1500); }, {}},
        {"unlockAchievement \"a1\"", [] { VantuSDK::unlockAchievement("a1"); }, {}},
        {"revealAchievement \"a2\"", [] { VantuSDK::revealAchievement("a2"); }, {}},
        {"incrementAchievement \"a3\" 3", [] { VantuSDK::incrementAchievement("a3", 3); }, {}},
        {"saveToCloud \"slot\" \"data\"", [] { VantuSDK::saveToCloud("slot", "data"); }, {}},
        {"share true", [] { VantuSDK::share(true); }, {}},
        {"share \"T\" \"D\" false", [] { VantuSDK::shareCustom("T", "D", false); }, {}},
    };
    for (const Shown& c : cases) {
        fresh();
        c.calls();
        // One call must leave exactly one note. This has to stop the test on failure, as notes[0]
        // is read next.
        ASSERT_EQ(notes.size(), 1u) << c.what;
        // With position 0, rfind can match at the very start alone, which makes this a starts-with
        // test. The ": " closes the arguments, so "doBilling 7" would not accept a note on
        // "doBilling 70".
        EXPECT_EQ(notes[0].rfind(std::string(c.what) + ": ", 0), 0u)
            << "expected a note on " << c.what << ", got: " << notes[0];
        EXPECT_EQ(desktop->describe(), Lines{}) << c.what;
        EXPECT_TRUE(desktop->overlays(now).empty()) << c.what;
    }
}

TEST_F(DesktopTest, AnswersArePlainAndMusicFollowsTheMuteSetting)
{
    // A new component is not muted. The answer follows setMuted() at once, both for a direct call
    // and through VantuSDK, with no new context needed.
    EXPECT_EQ(callDirectly(fn::IS_MUSIC_ON, {}), engine::Answer(WireValue(true)));
    desktop->setMuted(true);
    EXPECT_EQ(callDirectly(fn::IS_MUSIC_ON, {}), engine::Answer(WireValue(false)));
    desktop->setMuted(false);
    EXPECT_TRUE(VantuSDK::isMusicOn());
    EXPECT_EQ(callDirectly(fn::IS_HAS_MORE, {}), engine::Answer(WireValue(false)));
    EXPECT_EQ(callDirectly(fn::HAS_FREE_COIN, {}), engine::Answer(WireValue(false)));
    // With no address to give, the answer is an absent text and not an empty one.
    EXPECT_EQ(callDirectly(fn::GET_MORE_URL, {}), engine::Answer(WireValue(Text())));
    // A function that returns nothing gives an Answer without a value, which differs from an
    // answer that holds false or an absent text.
    EXPECT_EQ(callDirectly(fn::SHOW_AD, {1, 8}), engine::Answer());
}

TEST_F(DesktopTest, AnUnknownFunctionIsRefusedAndWrongArgumentsFail)
{
    EXPECT_THROW(callDirectly("fly", {}), engine::NativeCallRefused);
    // Arguments are not converted: the text "1" is refused where a number belongs, and so are a
    // missing place and, for share, a single number in place of its boolean. These raise
    // invalid_argument, while an unknown name raises NativeCallRefused.
    EXPECT_THROW(callDirectly(fn::SHOW_AD, {Text("1"), 8}), std::invalid_argument);
    EXPECT_THROW(callDirectly(fn::SHOW_AD, {1}), std::invalid_argument);
    EXPECT_THROW(callDirectly(fn::SHARE, {7}), std::invalid_argument);
    // The arguments are checked before anything is put up, so a failed call leaves nothing on the
    // screen.
    EXPECT_EQ(desktop->describe(), Lines{});
}

TEST_F(DesktopTest, TheFullScreenAdvertReportsShowClickAndHide)
{
    VantuSDK::showAd(2, 102);
    EXPECT_EQ(reports(), Lines{"OnAdShow null"});
    // Asking again while the advert is up neither stacks a second one nor reports again; one close
    // is therefore enough further down.
    VantuSDK::showAd(2, 102);
    EXPECT_EQ(reports(), Lines{}) << "the advert is already up";

    EXPECT_TRUE(desktop->tap(360, 1000, now)) << "its body";
    EXPECT_EQ(reports(), Lines{"OnAdClick null"});
    EXPECT_TRUE(desktop->takesAllInput()) << "a click on the body leaves it up";

    EXPECT_TRUE(tapOn("Close"));
    EXPECT_EQ(reports(), Lines{"OnAdHide null"});
    EXPECT_FALSE(desktop->takesAllInput());

    // Closed by the game, by Back, or by the terminal's choice: each time one report.
    const std::function<void()> closers[] = {[] { VantuSDK::hideAd(2); }, [this] { EXPECT_TRUE(desktop->back(now)); },
                                             [this] { EXPECT_TRUE(desktop->choose(1)); }};
    // Each round puts up a new advert and looks at its reports once, at the end, so both their
    // order and the single hide are checked. choose(1) is the first numbered line of describe(),
    // Close.
    for (const auto& closeIt : closers) {
        VantuSDK::showAd(2, 102);
        closeIt();
        EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdHide null"}));
        EXPECT_FALSE(desktop->takesAllInput());
    }
    VantuSDK::hideAd(2);
    EXPECT_EQ(reports(), Lines{}) << "no advert, nothing to hide";
}

TEST_F(DesktopTest, OnTheDesktopTheFullScreenAdvertIsANoticeThatLeavesTheGameFree)
{
    // Replaces the placeholder component that SetUp made. In this mode showAd sends show and hide
    // together and puts up a notice instead of a modal.
    fresh(DesktopComponent::Adverts::Notice);
    const std::string notice(DesktopComponent::kAdvertNotice);
    // Starting away from 0 makes the notice's end depend on the moment it was asked for.
    now = 5 * kSecond;
    VantuSDK::showAd(2, 102);
    EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdHide null"})) << "shown and gone, as the game is told";
    EXPECT_FALSE(desktop->takesAllInput());
    EXPECT_FALSE(desktop->tap(360, 600, now)) << "a tap on the game is the game's";
    EXPECT_FALSE(desktop->back(now)) << "and so is Back";
    EXPECT_EQ(desktop->describe(), Lines{"Notice: " + notice});
    const OverlayItem* shown = shownItem(notice);
    ASSERT_NE(shown, nullptr);
    // The notice's top edge may not lie above the strip's, which starts one strip height over the
    // canvas's lower edge.
    EXPECT_GE(shown->rect.y, layout::kCanvasHeight - components::kBannerStripHeight)
        << "in the bottom strip, over no control of the game";

    // Adverts asked for close together (a late timer at the retry screen) leave one notice.
    VantuSDK::showAd(2, 102);
    EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdHide null"}));
    // One notice's length after the first request. Had the second request queued a notice of its
    // own, as two toasts do, that one would be showing now.
    now += DesktopComponent::kShortNotice;
    EXPECT_EQ(desktop->describe(), Lines{}) << "it has faded by itself";
    EXPECT_EQ(desktop->nextChange(now), std::nullopt);

    VantuSDK::showAd(2, 102);
    EXPECT_EQ(desktop->describe(), Lines{"Notice: " + notice}) << "the next advert has its own";
    // The report of hiding already went out with showAd, so hideAd adds no second one. The look
    // below covers both calls.
    VantuSDK::hideAd(2);
    EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdHide null"})) << "nothing up to hide";
}

TEST_F(DesktopTest, BackClosesWhatIsOnTopFirstAndOnlyThenLetsTheGameHaveIt)
{
    EXPECT_FALSE(desktop->back(now)) << "nothing up: the key is the game's";

    VantuSDK::showAd(1, 8);
    VantuSDK::toast("Saved", false);
    EXPECT_FALSE(desktop->back(now)) << "a banner and a notice leave the key to the game";

    VantuSDK::showAd(2, 102);
    // Opened after the advert, so it lies on top and is the first to get Back. Its last argument,
    // true, lets Back close it.
    VantuSDK::showAlertDialog("Title", "Message", "Left", "Centre", "Right", true);
    EXPECT_TRUE(desktop->back(now));
    EXPECT_EQ(desktop->describe()[1], "A full-screen advert covers the game.") << "the dialog went first";
    EXPECT_TRUE(desktop->back(now));
    EXPECT_FALSE(desktop->takesAllInput());
    EXPECT_FALSE(desktop->back(now));
    // One look over the whole sequence: the banner, the notice and the alert dialog send no advert
    // reports, and Back on the advert sends a single hide.
    EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdHide null"}));

    VantuSDK::onQuit();
    EXPECT_TRUE(desktop->back(now));
    EXPECT_FALSE(desktop->takesAllInput());
    EXPECT_FALSE(desktop->wantsToLeave()) << "Back on the quit dialog is its No";

    // The last argument, false, makes the dialog one that cannot be cancelled. Back is then used
    // up without effect, and the player has to choose a button.
    VantuSDK::showAlertDialog("Title", "Message", "", "OK", "", false);
    EXPECT_TRUE(desktop->back(now)) << "a dialog that cannot be cancelled still keeps the key";
    EXPECT_TRUE(desktop->takesAllInput()) << "and stays";
    EXPECT_TRUE(tapOn("OK"));
    EXPECT_FALSE(desktop->takesAllInput());
    EXPECT_EQ(notes.back(), "alert dialog: \"OK\" chosen");
}

TEST_F(DesktopTest, TheQuitDialogsYesLeavesAndItsNoReturnsToTheGame)
{
    VantuSDK::onQuit();
    // A second notice while the dialog is up adds no dialog. If it did, the one No below would
    // leave another still taking all input.
    VantuSDK::onQuit();
    EXPECT_TRUE(tapOn("No"));
    EXPECT_FALSE(desktop->takesAllInput()) << "one quit dialog however often the notice comes";
    EXPECT_FALSE(desktop->wantsToLeave());

    VantuSDK::onQuit();
    EXPECT_TRUE(desktop->tap(5, 5, now)) << "a modal takes every tap, even one beside its buttons";
    EXPECT_TRUE(desktop->takesAllInput());
    // Choices are numbered from 1, so with two buttons 0 and 3 are both outside. They are refused
    // and the dialog stays, as the tap on Yes after them needs.
    EXPECT_FALSE(desktop->choose(3));
    EXPECT_FALSE(desktop->choose(0));
    EXPECT_TRUE(tapOn("Yes"));
    EXPECT_TRUE(desktop->wantsToLeave());

    // A new component has not been asked to leave, so the second Yes, by number this time, is seen
    // on its own.
    fresh();
    VantuSDK::onQuit();
    EXPECT_TRUE(desktop->choose(1));
    EXPECT_TRUE(desktop->wantsToLeave());
}

TEST_F(DesktopTest, TheBannerTakesTheTapsOnItselfOnly)
{
    VantuSDK::showAd(1, 8);
    const artwork::Rect banner = layout::bannerRect(8);
    // One unit inside the banner's corner counts as a click on it. One unit above its top edge,
    // tested below, belongs to the game and sends no report.
    EXPECT_TRUE(desktop->tap(banner.x + 1, banner.y + 1, now));
    EXPECT_EQ(reports(), Lines{"OnAdClick null"});
    EXPECT_FALSE(desktop->tap(360, 600, now));
    EXPECT_FALSE(desktop->tap(banner.x + 1, banner.y - 1, now));
    EXPECT_EQ(reports(), Lines{});
}

TEST_F(DesktopTest, NoticesComeOneAfterAnotherAndFadeOnTheStagesClock)
{
    // Gives 0.0 for a notice that is not drawn at all, so waiting, faded and never asked for look
    // the same here.
    const auto opacityOf = [this](const std::string& label) {
        const OverlayItem* item = shownItem(label);
        return item ? item->opacity : 0.0;
    };
    now = 10 * kSecond;
    VantuSDK::toast("First", false);
    VantuSDK::toast("Second", true);
    // Notices queue: the second begins when the first ends, not when it was asked for. Its end is
    // therefore the first's end plus its own length.
    const Micros firstEnds = now + DesktopComponent::kShortNotice;
    const Micros secondEnds = firstEnds + DesktopComponent::kLongNotice;

    EXPECT_EQ(opacityOf("First"), 1.0);
    EXPECT_EQ(opacityOf("Second"), 0.0) << "it waits for the first";
    // Nothing moves until the fade begins, so the next change is one fade length before the end. A
    // caller can wait until then without drawing again.
    EXPECT_EQ(desktop->nextChange(now), firstEnds - DesktopComponent::kNoticeFade);

    // The fade is linear: with half of it left, the opacity is 0.5. During the fade the next
    // change is one step away.
    now = firstEnds - DesktopComponent::kNoticeFade / 2;
    EXPECT_DOUBLE_EQ(opacityOf("First"), 0.5);
    EXPECT_EQ(desktop->nextChange(now), now + DesktopComponent::kFadeStep);
    // Half a step before the end, a whole step would overshoot, so the next change is capped at
    // the end itself.
    now = firstEnds - DesktopComponent::kFadeStep / 2;
    EXPECT_EQ(desktop->nextChange(now), firstEnds) << "the last step ends with the notice";

    // The end belongs to the next notice: at this very moment the first is gone and the second is
    // at full opacity, with no gap and no overlap.
    now = firstEnds;
    EXPECT_EQ(opacityOf("First"), 0.0);
    EXPECT_EQ(opacityOf("Second"), 1.0);
    EXPECT_EQ(desktop->describe(), Lines{"Notice: Second"});

    // With the queue empty there is no next change, so nextChange gives nullopt rather than a time
    // in the past.
    now = secondEnds;
    EXPECT_TRUE(desktop->overlays(now).empty());
    EXPECT_EQ(desktop->describe(), Lines{});
    EXPECT_EQ(desktop->nextChange(now), std::nullopt);

    now += kSecond;
    VantuSDK::toast("Third", false);
    EXPECT_EQ(opacityOf("Third"), 1.0) << "a notice asked for after the others have gone shows at once";
}

TEST_F(DesktopTest, EverythingDrawnIsReadableAndEveryChoiceIsAFingerWide)
{
    // 600 letters without a space: far too long for one line, and with no word boundary to break
    // at, so the layout is tried at its hardest.
    const std::string longText(600, 'w');
    const Shown states[] = {
        {"the advert", [] { VantuSDK::showAd(2, 102); }, {}},
        {"the quit dialog", [] { VantuSDK::onQuit(); }, {}},
        {"an alert with three buttons and a long message",
         [&] { VantuSDK::showAlertDialog("A title", longText, "Left", "Centre", "Right", true); },
         {}},
        {"a long notice", [&] { VantuSDK::toast(longText, true); }, {}},
    };
    // Copied into a vector so that a banner at each place can be added below.
    std::vector<Shown> all(std::begin(states), std::end(states));
    // place is captured by value, because the calls run after this loop has ended. longText may be
    // captured by reference, as it lives as long as the test.
    for (int place = layout::kFirstPlace; place <= layout::kLastPlace; ++place)
        all.push_back({"a banner", [place] { VantuSDK::showAd(1, place); }, {}});

    for (const Shown& state : all) {
        fresh();
        state.calls();
        Lines choices;
        for (const std::string& line : desktop->describe()) {
            // Recognises a numbered line and drops its first three characters: "1. Yes" gives
            // "Yes", which is then looked for among the drawn labels.
            if (line.size() > 3 && line[0] >= '1' && line[0] <= '9' && line.compare(1, 2, ". ") == 0)
                choices.push_back(line.substr(3));
        }
        for (const OverlayItem& item : desktop->overlays(now)) {
            const artwork::Rect& r = item.rect;
            SCOPED_TRACE(std::string(state.what) + ": \"" + item.look.label.substr(0, 20) + "\" at " +
                         std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
                         std::to_string(r.h));
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, layout::kCanvasWidth);
            EXPECT_LE(r.y + r.h, layout::kCanvasHeight);
            // An item without a label has no words to read, so it has to lie on the canvas but
            // skips the checks of font, contrast and size.
            if (item.look.label.empty())
                continue;
            EXPECT_GE(item.look.fontSize, 28);
            EXPECT_GE(testing_colour::contrast(item.look.ink, item.look.fill), 4.5);
            // Drawn at the moment of the call, so this also shows that nothing fades in.
            EXPECT_EQ(item.opacity, 1.0);
            if (std::find(choices.begin(), choices.end(), item.look.label) != choices.end() ||
                item.look.label == "Close") {
                EXPECT_GE(r.w, 96);
                EXPECT_GE(r.h, 96);
            }
        }
    }
}

// The advert's notice over the game's banner in the bottom strip: the two share the strip, so that
// each one's words can be read; with the notice gone the banner has the strip again.
TEST_F(DesktopTest, TheAdvertsNoticeAndTheBannerShareTheBottomStripAndNeitherCoversTheOther)
{
    fresh(DesktopComponent::Adverts::Notice);
    now = 5 * kSecond;
    // Both rounds use one component: the second showAd(1, 7) moves the banner that the first put
    // at 8, and the notice of the first round has ended by then.
    for (const int place : {8, 7}) {
        VantuSDK::showAd(1, place);
        VantuSDK::showAd(2, 102);
        const OverlayItem* banner = shownItem("Advert banner");
        const OverlayItem* notice = shownItem(std::string(DesktopComponent::kAdvertNotice));
        ASSERT_TRUE(banner && notice) << place;
        const artwork::Rect& b = banner->rect;
        const artwork::Rect& n = notice->rect;
        // Two rectangles are apart if, on either axis, one ends before the other begins. Edges
        // that just touch count as apart, so the two may fill the strip between them.
        const bool apart = b.y + b.h <= n.y || n.y + n.h <= b.y || b.x + b.w <= n.x || n.x + n.w <= b.x;
        EXPECT_TRUE(apart) << "banner at " << place << " (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h
                           << ") under the notice (" << n.x << ", " << n.y << ", " << n.w << " x " << n.h << ")";
        // 1.3 * 28 is 36.4, the height of a line at the smallest font size that the readability
        // test accepts. Without this, squeezing one of them almost flat would still pass as apart.
        EXPECT_GE(std::min(b.h, n.h), 1.3 * 28) << "room for a line of words each, at " << place;
        // Moves exactly to the notice's end, where the banner must get back its full rectangle. It
        // also clears the strip for the next place.
        now += DesktopComponent::kShortNotice;
        EXPECT_EQ(shownItem("Advert banner")->rect, layout::bannerRect(place)) << "the notice gone, at " << place;
    }
}

TEST_F(DesktopTest, ABannerInTheBottomRowKeepsToTheBottomStrip)
{
    for (int place : {7, 8, 9}) {
        // Top plus height gives the canvas height, so the bottom row ends flush with the lower
        // edge. The checks below do the same for the right edge at place 9 and the upper edge at
        // place 2.
        const artwork::Rect r = layout::bannerRect(place);
        EXPECT_EQ(r.y, layout::kCanvasHeight - layout::kBannerHeight) << place;
        EXPECT_EQ(r.h, layout::kBannerHeight) << place;
    }
    EXPECT_LT(layout::bannerRect(7).x, layout::bannerRect(8).x);
    EXPECT_LT(layout::bannerRect(8).x, layout::bannerRect(9).x);
    EXPECT_EQ(layout::bannerRect(9).x + layout::kBannerWidth, layout::kCanvasWidth);
    EXPECT_EQ(layout::bannerRect(2).y, 0);
}

TEST_F(DesktopTest, EachButtonOfALongAlertIsTappedForItsOwnChoice)
{
    const std::string longText(600, 'w');
    for (const char* button : {"Left", "Centre", "Right"}) {
        // A choice closes the dialog, so each button needs a dialog of its own. The note names the
        // button, which would show a tap landing on a neighbour after the long message has shifted
        // the layout.
        fresh();
        VantuSDK::showAlertDialog("A title", longText, "Left", "Centre", "Right", false);
        EXPECT_TRUE(tapOn(button));
        EXPECT_FALSE(desktop->takesAllInput()) << button;
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes.back(), "alert dialog: \"" + std::string(button) + "\" chosen");
    }
}

// What a choice picked leaves behind: the notes, the reports, whether the modal is still up
// and whether the player leaves.
struct AfterPick {
    Lines notes, reports;
    bool stillUp, leaving;
    // Compares all four members, so a single EXPECT_EQ covers everything that a pick leaves
    // behind.
    bool operator==(const AfterPick&) const = default;
};

// Each modal goes through four checks: its choices lie in reading order, the keys walk round them
// from the safe one, a pick by keys leaves the same traces as a tap, and a modal opened while keys
// are in use has its ring from the start.
TEST_F(DesktopTest, KeysStartOnEachModalsSafeChoiceGoRoundInReadingOrderAndPickAsATapWould)
{
    struct Modal {
        const char* what;
        std::function<void()> show;
        Lines labels;      // what each choice shows, in reading order
        std::size_t safe;  // where the keys start: the choice that leaves things as they were
    };
    // The labels are those drawn, which can differ from the described choices: the advert's body
    // shows "Tap to open it" but is described as "Open the advert". The safe index counts shown
    // buttons, so with an empty centre button CANCEL is 1 and not 2. Where no button cancels, as
    // with Left, Centre and Right, the keys start on the first.
    const Modal modals[] = {
        {"the quit dialog", [] { VantuSDK::onQuit(); }, {"Yes", "No"}, 1},
        {"an alert with three buttons",
         [] { VantuSDK::showAlertDialog("Title", std::string(600, 'w'), "Left", "Centre", "Right", false); },
         {"Left", "Centre", "Right"},
         0},
        {"an alert with a Cancel",
         [] { VantuSDK::showAlertDialog("Title", "Message", "Delete", "", "CANCEL", true); },
         {"Delete", "CANCEL"},
         1},
        {"an alert without buttons",
         [] { VantuSDK::showAlertDialog("Title", "Message", "", "", "", true); },
         {"OK"},
         0},
        {"the advert placeholder", [] { VantuSDK::showAd(2, 102); }, {"Close", "Tap to open it"}, 0},
    };
    // Asks just that the ring surrounds the choice's middle, so its margin round the button may
    // change without breaking the test.
    const auto holdsMiddleOf = [](const artwork::Rect& ring, const artwork::Rect& r) {
        const double x = r.x + r.w / 2, y = r.y + r.h / 2;
        return x >= ring.x && x < ring.x + ring.w && y >= ring.y && y < ring.y + ring.h;
    };
    for (const Modal& modal : modals) {
        SCOPED_TRACE(modal.what);
        const std::size_t count = modal.labels.size();
        // Starts at 1 to compare each choice with the one before it; a modal with a single choice
        // has nothing to compare.
        for (std::size_t i = 1; i < count; ++i) {
            fresh();
            modal.show();
            // The rectangles are copied, because the second look replaces the items that the first
            // one led to.
            const artwork::Rect before = shownItem(modal.labels[i - 1])->rect, r = shownItem(modal.labels[i])->rect;
            // Tops less than one unit apart count as one row, where the later choice must be
            // further right. Otherwise it must be lower down.
            const bool sameRow = std::abs(r.y - before.y) < 1;
            EXPECT_TRUE(sameRow ? r.x > before.x : r.y > before.y) << modal.labels[i] << " comes in reading order";
        }
        for (const int by : {+1, -1}) {
            fresh();
            modal.show();
            EXPECT_EQ(desktop->focusRing(), std::nullopt) << "no ring before the first key";
            // The first key shows the ring on the safe choice; each one after goes on, round.
            for (std::size_t step = 0; step <= count; ++step) {
                ASSERT_TRUE(desktop->moveFocus(by));
                // Signed, because going backwards makes the sum negative, and an unsigned one
                // would wrap to a huge number.
                const auto n = static_cast<std::ptrdiff_t>(count);
                // The remainder of a negative number is negative in C++, hence the added n and
                // second remainder. For three buttons with safe 0, one step back gives -1 % 3 =
                // -1, then 2, which is Right. The loop runs through step == count, so it also sees
                // the ring come back to where it began.
                const auto on = static_cast<std::size_t>(
                    ((static_cast<std::ptrdiff_t>(modal.safe) + by * static_cast<std::ptrdiff_t>(step)) % n + n) % n);
                const auto ring = desktop->focusRing();
                ASSERT_TRUE(ring);
                EXPECT_TRUE(holdsMiddleOf(*ring, shownItem(modal.labels[on])->rect))
                    << "key " << step + 1 << " by " << by << " should stand on " << modal.labels[on];
            }
            // The corner hits none of the dialogs' buttons and, on the advert, its body, which
            // stays up after a click. The modal is therefore still there when the ring has gone.
            EXPECT_TRUE(desktop->tap(5, 5, now));
            EXPECT_TRUE(desktop->takesAllInput());
            EXPECT_EQ(desktop->focusRing(), std::nullopt) << "a tap puts the ring away";
        }

        // Each choice picked by keys does what a tap on it does, and nothing more.
        for (std::size_t choice = 0; choice < count; ++choice) {
            SCOPED_TRACE(modal.labels[choice]);
            // Takes the notes and reports away as it reads them, so what is compared belongs to
            // one pick.
            const auto after = [this] {
                return AfterPick{std::exchange(notes, {}), reports(), desktop->takesAllInput(),
                                 desktop->wantsToLeave()};
            };
            fresh();
            modal.show();
            // With no ring showing, the first pick merely shows it on the safe choice. That is why
            // the moves below are counted from there.
            ASSERT_TRUE(desktop->pickFocused());
            EXPECT_TRUE(desktop->takesAllInput()) << "Enter before any other key only shows the ring";
            // The number of steps forward from the safe choice, round the end if need be. For Yes
            // in the quit dialog it is (0 + 2 - 1) % 2 = 1, for No it is 0. Adding count first
            // keeps the unsigned difference from going below zero.
            for (std::size_t i = 0; i < (choice + count - modal.safe) % count; ++i)
                desktop->moveFocus(+1);
            ASSERT_TRUE(desktop->pickFocused());
            // Must be read before fresh(), which clears the notes and reports and replaces the
            // component.
            const AfterPick byKeys = after();
            fresh();
            modal.show();
            ASSERT_TRUE(tapOn(modal.labels[choice]));
            EXPECT_EQ(byKeys, after());
        }

        // Opened while keys are in use, it shows its ring on the safe choice at once; after a
        // tap, the keys are no longer in use.
        fresh();
        // Tells the component that keys are in use before the modal opens. The ring is then up at
        // once, and the first pick already chooses.
        desktop->keyPressed();
        modal.show();
        ASSERT_TRUE(desktop->focusRing());
        EXPECT_TRUE(holdsMiddleOf(*desktop->focusRing(), shownItem(modal.labels[modal.safe])->rect));
        ASSERT_TRUE(desktop->pickFocused());
        EXPECT_FALSE(desktop->wantsToLeave()) << "Enter at once never leaves the game";
        fresh();
        desktop->keyPressed();
        // Although the tap is left to the game, the component still takes it as the end of key
        // use, which the modal opened next shows by having no ring.
        EXPECT_FALSE(desktop->tap(5, 5, now)) << "nothing up: the tap is the game's";
        modal.show();
        EXPECT_EQ(desktop->focusRing(), std::nullopt) << "opened after a tap: no ring until a key";
    }

    // With no modal up, both key calls return false, so the caller can pass the key on to the
    // game.
    fresh();
    EXPECT_FALSE(desktop->moveFocus(+1)) << "nothing up: the keys are the game's";
    EXPECT_FALSE(desktop->pickFocused());
    EXPECT_EQ(desktop->focusRing(), std::nullopt);
}

TEST_F(DesktopTest, EachModalKeepsItsOwnFocusUnderTheOneOnTop)
{
    VantuSDK::showAd(2, 102);
    desktop->moveFocus(-1);  // on the advert's Close, where the keys start
    desktop->moveFocus(-1);  // and back round to its body
    // Kept to compare with later. The ring on the quit dialog has to differ from it, and after
    // Back the same one has to return, which shows that the focus is stored per modal.
    const auto onBody = desktop->focusRing();
    VantuSDK::onQuit();
    ASSERT_TRUE(desktop->focusRing()) << "opened while keys are in use: its ring at once";
    EXPECT_NE(desktop->focusRing(), onBody);
    EXPECT_TRUE(desktop->back(now));
    EXPECT_EQ(desktop->focusRing(), onBody) << "the advert's ring is back where it was";
    EXPECT_TRUE(desktop->pickFocused());
    // The click shows that the pick went to the advert's body. Had the focus been reset to Close,
    // a hide would be reported in its place.
    EXPECT_EQ(reports(), (Lines{"OnAdShow null", "OnAdClick null"}));
}

}  // namespace
