// A session played in real time through the play session, as the window drives it, recorded, and replayed by the
// script driver: the same trace, line for line, timers and ticks included.
#include "components/desktop_component.h"
#include "frontends/exit_codes.h"
#include "frontends/script/script_driver.h"
#include "game/play_session.h"
#include "support/journey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <sstream>

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The record as the script driver replays it: its exit code, its errors and its trace's lines.
struct Replay {
    int code;
    std::string errors;
    std::vector<std::string> trace;
};

Replay replay(const std::string& record)
{
    std::istringstream in(record);
    std::ostringstream out, err;
    script::DriverOptions options;
    options.artworkPath = ESCAPE_ARTWORK_PATH;
    const int code = script::runScript(in, out, err, options);
    return {code, err.str(), lines(out.str())};
}

// A player with a steady hand and an uneven pace: taps land on the middle of the control, the
// time between things is random but repeatable.
class Player {
public:
    explicit Player(unsigned seed) : random_(seed)
    {
        game::GameOptions options;
        options.artworkPath = ESCAPE_ARTWORK_PATH;
        options.trace = &trace_;
        // The adverts as a phone shows them: what the component takes must stay out of the record.
        services_ = std::make_shared<components::DesktopComponent>([](const std::string&) {},
                                                                   components::DesktopComponent::Adverts::Placeholder);
        options.desktop = services_;
        session_ = std::make_unique<game::PlaySession>(options, &recorder_);
    }

    // Time passes as in the window's loop: the stage is moved on now and then between inputs.
    void pause(int leastMs, int mostMs)
    {
        const engine::Micros until =
            now_ + std::chrono::milliseconds{std::uniform_int_distribution<int>(leastMs, mostMs)(random_)};
        while (now_ < until) {
            now_ =
                std::min(until, now_ + std::chrono::milliseconds{std::uniform_int_distribution<int>(1, 60)(random_)});
            session_->advanceTo(now_);
        }
    }
    artwork::Rect where(const std::string& name)
    {
        const auto control = session_->stage().findShown(name);
        EXPECT_TRUE(control) << name << " is not shown";
        for (const auto& item : session_->stage().displayList()) {
            if (item.object == control.get())
                return item.rect;
        }
        return {};
    }
    // The middle of what the services component draws with that label.
    std::optional<artwork::Rect> overlay(const std::string& label)
    {
        for (const auto& item : session_->overlays()) {
            if (item.look.label == label)
                return item.rect;
        }
        return std::nullopt;
    }
    // The part of a control that the component's drawing (the banner) leaves uncovered.
    artwork::Rect visiblePart(artwork::Rect r)
    {
        for (const auto& item : session_->overlays()) {
            const artwork::Rect& o = item.rect;
            if (o.x < r.x + r.w && r.x < o.x + o.w && o.y > r.y && o.y < r.y + r.h)
                r.h = o.y - r.y;
        }
        return r;
    }
    void tapAt(const artwork::Rect& r)
    {
        session_->pointerDown(r.x + r.w / 2, r.y + r.h / 2, now_);
        pause(0, 150);
        session_->pointerUp(r.x + r.w / 2, r.y + r.h / 2, now_);
        pause(50, 400);
    }
    // As a player does: an advert in the way is closed first, by its button or by Back.
    void closeAdvert()
    {
        if (!services_->takesAllInput())
            return;
        if (auto close = overlay("Close"); close && std::uniform_int_distribution<int>(0, 1)(random_))
            tapAt(*close);
        else
            session_->key(engine::Key::Back, now_);
        EXPECT_FALSE(services_->takesAllInput()) << "the advert should be closed";
    }
    void tap(const std::string& name)
    {
        closeAdvert();
        tapAt(visiblePart(where(name)));
    }
    void slideOff(const std::string& name)
    {
        const artwork::Rect r = where(name);
        session_->pointerDown(r.x + 1, r.y + 1, now_);
        pause(50, 200);
        session_->pointerUp(r.x - 2, r.y - 2, now_);
        pause(50, 200);
    }
    void walk(const std::string& script)
    {
        std::istringstream in(script);
        for (std::string word, name; in >> word >> name;)
            tap(name);
    }
    game::PlaySession& session() { return *session_; }
    components::DesktopComponent& services() { return *services_; }
    engine::Micros now() const { return now_; }
    std::string traced() const { return trace_text_.str(); }
    std::string record() const { return record_.str(); }

private:
    std::mt19937 random_;
    std::ostringstream trace_text_;
    game::TraceWriter trace_{[this](const std::string& line) { trace_text_ << line << '\n'; }};
    std::ostringstream record_;
    game::SessionRecorder recorder_{record_};
    std::shared_ptr<components::DesktopComponent> services_;
    std::unique_ptr<game::PlaySession> session_;
    engine::Micros now_{0};
};

TEST(RecordReplay, ASessionToTheEncounterAndItsTimerReplaysToTheSameTrace)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        Player player(seed);
        player.pause(100, 900);
        player.tap("q_btn");
        player.pause(2300, 2600);  // the intro plays
        player.tap("q1_btn");
        player.slideOff("q7_btn");  // no click: the location stays
        player.walk(script_test::kFirstLocationToLast + "click q650_btn\n");
        // The door: a typo corrected, the code, confirmed.
        player.tap("txtPas10");
        auto& session = player.session();
        session.insertText("31x", player.now());
        player.pause(10, 300);
        session.deleteBackward(player.now());
        session.insertText("6907", player.now());
        player.tap("playBut10");
        player.tap("q661_btn");
        player.pause(5000, 6000);  // no pick: the timer plays the failure branch
        player.closeAdvert();      // the retry screen's
        session.key(engine::Key::Menu, player.now());
        player.pause(10, 100);
        // Back: the title screen and the quit dialog, which keeps taps and keys from the game
        // until its No.
        session.key(engine::Key::Back, player.now());
        player.pause(100, 300);
        ASSERT_TRUE(player.overlay("No")) << "the quit dialog should be up";
        player.tapAt(player.visiblePart(player.where("q_btn")));
        session.key(engine::Key::Search, player.now());
        player.tapAt(*player.overlay("No"));
        EXPECT_FALSE(player.services().takesAllInput());
        player.tap("q_btn");
        player.pause(10, 300);
        session.end(player.now());

        const Replay replayed = replay(player.record());
        ASSERT_EQ(replayed.code, frontends::kExitOk) << replayed.errors;
        const auto played = lines(player.traced());
        EXPECT_EQ(replayed.trace, played) << "seed " << seed << "; the record:\n" << player.record();
        EXPECT_NE(std::find(played.begin(), played.end(), "enter 386"), played.end())
            << "seed " << seed << ": the timer should have played the failure branch to 386";
        // After the quit notice: the title screen, then nothing of the tap and the key that the
        // dialog kept, then the intro from the tap after its No.
        const auto quit = std::find(played.rbegin(), played.rend(), "native onQuit").base();
        ASSERT_GE(played.end() - quit, 3) << "seed " << seed;
        EXPECT_EQ((std::vector<std::string>(quit, quit + 3)),
                  (std::vector<std::string>{"key back prevented", "enter 2", "enter 3"}))
            << "seed " << seed;
    }
}

// A long text typed a key at a time, as a keyboard does, with a correction in its middle now and
// then as a phone's keyboard makes one, all deleted again and the code typed: the record writes
// each key's change, not the field, so it grows by a line a key; and it replays to the same trace,
// the door opening to the code the replayed field holds.
TEST(RecordReplay, FourThousandKeysInTheDoorsFieldMakeARecordOfALineAKeyThatReplaysTheSame)
{
    Player player(7);
    player.pause(100, 900);
    player.tap("q_btn");
    player.pause(2300, 2600);
    player.tap("q1_btn");
    player.walk(script_test::kFirstLocationToLast + "click q650_btn\n");
    player.tap("txtPas10");
    auto& session = player.session();
    const auto field = std::dynamic_pointer_cast<engine::TextField>(session.stage().findShown("txtPas10"));
    ASSERT_TRUE(field);
    const std::size_t before = player.record().size();
    int keys = 0;
    const auto key = [&](auto&& edit) {
        edit();
        ++keys;
        player.pause(20, 120);
    };
    for (int i = 0; i < 2020; ++i) {
        if (i % 50 == 49) {
            std::string corrected = field->text();
            corrected[corrected.size() / 2] = 'k';
            key([&] { session.setText(*field, corrected, player.now()); });
        } else {
            key([&] { session.insertText(std::string(1, static_cast<char>('0' + i % 43)), player.now()); });
        }
    }
    while (!field->text().empty())
        key([&] { session.deleteBackward(player.now()); });
    for (const char digit : std::string("316907"))
        key([&] { session.insertText(std::string(1, digit), player.now()); });
    const std::size_t written = player.record().size() - before;
    player.tap("playBut10");
    session.end(player.now());
    ASSERT_GE(keys, 4000);
    // A key's line and the wait before it: "wait 120" and "insert txtPas10 \"x\"" or "delete txtPas10 1".
    EXPECT_LE(written, 40u * keys) << keys << " keys made " << written << " bytes of record";

    const Replay replayed = replay(player.record());
    ASSERT_EQ(replayed.code, frontends::kExitOk) << replayed.errors;
    const auto played = lines(player.traced());
    EXPECT_EQ(replayed.trace, played);
    EXPECT_EQ(played.back(), "enter 350") << "the code typed last should open the door";
}

}  // namespace
