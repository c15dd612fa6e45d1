// A seeded player that sends the game random events. Its inputs go through the play session, as
// a front end's do: presses, releases and taps on shown controls and at canvas points on and
// beside them, every key, texts of any bytes and of any length up to 1 MiB. Beside them it lets
// time pass (waits and ticks), sends status reports with random codes, calls every bridge
// operation, changes the listeners on the bridge, and makes the native component come and go.
// Now and then it also jumps the main scene to a held screen, so that a run reaches the door,
// the encounter and the ending often instead of by rare luck. The same seed gives the same
// events. The soak and the random play test both drive the game with it.
#pragma once

#include "components/recording_component.h"
#include "engine/event.h"
#include "game/play_session.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace random_play {

class RandomPlayer {
public:
    RandomPlayer(game::PlaySession& session, std::uint64_t seed);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Sends one random event and answers its kind, one of kinds().
    std::string_view step();
    static const std::vector<std::string_view>& kinds();

    std::uint64_t eventsHeard() const { return eventsHeard_; }

private:
    struct Kind {
        std::string_view name;
        int weight;  // how often, against the others
        void (RandomPlayer::*send)();
    };
    static const std::vector<Kind>& table();

    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    std::shared_ptr<engine::DisplayObject> shownControl();
    struct Point {
        double x, y;
    };
    double randomCoordinate(double extent);
    Point randomPoint();
    std::string randomBytes(std::size_t length);
    std::string randomText();  // for a text field: any bytes, any length up to 1 MiB
    std::string shortText();   // for the bridge: a few bytes, now and then none
    std::int32_t randomInt();
    engine::Micros now() const { return session_.stage().now(); }

    void press();
    void release();
    void click();
    void key();
    void type();
    void tick();
    void wait();
    void status();
    void callBridge();
    void changeListeners();
    void componentComesOrGoes();
    void componentAnswers();
    void showOrHide();
    void jump();

    game::PlaySession& session_;
    std::mt19937_64 random_;
    std::discrete_distribution<std::size_t> pick_;
    std::shared_ptr<components::RecordingComponent> component_;
    bool componentPresent_ = true;
    // A fixed pool of listeners on the bridge, registered and removed at random.
    std::vector<engine::ListenerPtr> listeners_;
    std::uint64_t eventsHeard_ = 0;
    // Where jump() may send the main scene.
    std::vector<int> storyFrames_;
    std::vector<int> locationFrames_;
};

}  // namespace random_play
