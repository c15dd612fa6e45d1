// What the front ends that draw add to the artwork's picture, so that a player sees what each
// input did:
// - the control under the pointer looks pressed while the pointer is down on it;
// - a way out whose place was already seen in this session carries a small tick, and one
//   beyond which everything was seen is dimmed and carries two;
// - the door's field shakes for a moment when the door refuses its code (an empty one too), and
//   words above it say why for a little longer;
// - the door fades into the screen behind it when the code opens it, its texts gone before the
//   next screen's show, so that the two never lie on top of each other;
// - a ring stands around the control that keys have reached.
// None of it changes the game or holds it up: a click moves on to the next screen at once, and
// the fade lies over that screen while it can already be played. What was seen is kept in memory
// for as long as the game runs, and nowhere else.
#pragma once

#include "components/overlay.h"
#include "engine/display_list.h"
#include "engine/stage.h"
#include "game/seen_places.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// A picture to draw: the stage's display list, with the feedback applied to it in place (a
// field shaken), and what lies over it, in paint order, before the services component's own.
struct Picture {
    engine::DisplayList shown;
    std::vector<components::OverlayItem> over;
};

class ScreenFeedback {
public:
    static constexpr engine::Micros kShake = std::chrono::milliseconds{400};          // a refused code
    static constexpr engine::Micros kRefusedWords = std::chrono::milliseconds{2000};  // and what says so
    static constexpr std::string_view kRefused = "That is not the code.";
    static constexpr engine::Micros kDoorFade = std::chrono::milliseconds{500};  // the door opening
    static constexpr engine::Micros kStep{16'667};  // how often a moving picture is redrawn: 60 a second

    // Hears the stage's presses and clicks (after their handlers), at the stage's time.
    void watch(engine::Stage& stage);
    // Told each frame the main scene enters.
    void sceneEntered(int frame);
    // A press or a click on the control, once its handlers have run.
    void controlRouted(const engine::Stage& stage, const engine::DisplayObject& target, bool isClick);

    // What the stage shows now, with the feedback and a focus ring around `focus` (the control
    // that keys stand on, if any); `out` is cleared and refilled, so that a front end can keep
    // one picture and reuse its storage.
    void picture(const engine::Stage& stage, Picture& out, const engine::DisplayObject* focus = nullptr);
    // When the picture next changes by itself (a shake or a fade going on), if it does.
    std::optional<engine::Micros> nextChange(engine::Micros now) const;

    // The focus ring around a rect of the canvas, added to `over`: for what the services
    // component draws over the game, as around the game's own controls.
    static void ringAround(const artwork::Rect& around, std::vector<components::OverlayItem>& over);

    // The place on that frame was entered in this session.
    bool seen(int frame) const { return seen_.seen(frame); }
    const SeenPlaces& seenPlaces() const { return seen_; }

private:
    void markSeenWays(Picture& out) const;
    void showPressed(const engine::DisplayObject& pressed, Picture& out) const;
    static void ringAround(const engine::DisplayObject& focus, Picture& out);
    void shakeField(engine::DisplayList& shown, engine::Micros now) const;
    void sayRefused(Picture& out, engine::Micros now) const;
    void keepDoorPicture(const engine::Stage& stage);

    int frame_ = 0;
    SeenPlaces seen_;
    std::optional<engine::Micros> shakeFrom_;
    std::optional<engine::Micros> fadeFrom_;
    std::vector<components::OverlayItem> doorPicture_;  // the door as its button went down
};

}  // namespace game
