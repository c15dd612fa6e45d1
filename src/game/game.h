// What every front end does to start the game: the stage on the artwork, the classes of the main
// scene and of the props, the native services component, and the main scene started on frame 1.
// The game binds the class-wide services bridge to its stage and, for a desktop component, hands
// over its clock; when it ends it undoes only these, and only where no later game has taken
// them over.
#pragma once

#include "components/desktop_component.h"
#include "engine/native_extension.h"
#include "engine/stage.h"
#include "game/trace_writer.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

struct GameOptions {
    std::string artworkPath;
    // An artwork loaded and checked beforehand (by loadGameArtwork), used instead of loading
    // artworkPath: for a process that starts many games on one artwork.
    std::shared_ptr<const artwork::Artwork> artwork;
    bool hidden = false;  // the main scene starts detached from the display
    // The native services component; null when there is none.
    std::shared_ptr<engine::NativeComponent> services;
    // The desktop's services component, which front ends draw over the game and serve first:
    // when set, it is the services component (`services` is not used), and it reads the
    // game's clock from the moment the stage is made.
    std::shared_ptr<components::DesktopComponent> desktop;
    // Told each frame the main scene enters, from the very first.
    std::function<void(int frame)> sceneEntered;
    // When set, the game writes its trace there from the start: frames entered, native calls,
    // debug-log lines, and the keys pressed through keyDown().
    TraceWriter* trace = nullptr;
};

// Loads the artwork file and checks that it can carry the game; throws artwork::ArtworkError.
artwork::Artwork loadGameArtwork(const std::string& path);

class Game {
public:
    // Throws artwork::ArtworkError for a missing or bad artwork file, or one that cannot carry
    // the game.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Stage& stage() { return *stage_; }
    const engine::Stage& stage() const { return *stage_; }
    engine::Timeline& scene() { return *scene_; }
    const engine::Timeline& scene() const { return *scene_; }

    // One key press of the phone, traced; answers whether its default handling was stopped.
    bool keyDown(engine::Key key);

private:
    // Hands the bridge back unless a later game has taken it.
    void releaseBridge();

    std::unique_ptr<engine::Stage> stage_;
    // The stage's time, as the desktop component reads it; it goes before the stage.
    std::shared_ptr<const components::DesktopComponent::Clock> clock_;
    std::shared_ptr<engine::Timeline> scene_;
    TraceWriter* trace_;
};

}  // namespace game
