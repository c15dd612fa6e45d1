/*
 * Builds a running game on an artwork. The constructor makes the stage, ties clock, services and
 * trace to it, registers the classes and only then starts the root scene, so that the first frame
 * already finds all of them in place. The services bridge is shared by every game in the process,
 * so both the destructor and a failed start hand it back through releaseBridge.
 */
#include "game/game.h"

#include "artwork/artwork_loader.h"
#include "game/artwork_fit.h"
#include "props/prop_clip.h"
#include "scene/main_scene.h"
#include "services/extension_id.h"
#include "services/vantu_sdk.h"

#include <string>

namespace game {

artwork::Artwork loadGameArtwork(const std::string& path)
{
    artwork::Artwork artwork = artwork::loadArtworkFile(path);
    checkArtworkFitsGame(artwork, path);
    return artwork;
}

Game::Game(const GameOptions& options) : trace_(options.trace)
{
    // An artwork passed in is not checked again; only one loaded from the path is.
    stage_ = options.artwork ? std::make_unique<engine::Stage>(options.artwork)
                             : std::make_unique<engine::Stage>(loadGameArtwork(options.artworkPath));
    if (options.desktop) {
        // The clock holds a bare stage pointer, so it must not be called once stage_ is gone.
        clock_ = std::make_shared<const components::DesktopComponent::Clock>(
            [stage = stage_.get()] { return stage->now(); });
        options.desktop->useClock(clock_);
    }
    auto& extensions = stage_->extensions();
    const std::shared_ptr<engine::NativeComponent> component = options.desktop ? options.desktop : options.services;
    if (component)
        extensions.registerComponent(services::kExtensionId, component);
    if (trace_) {
        extensions.observeCalls([trace = trace_](const std::string& function, const engine::WireArgs& args) {
            trace->native(function, args);
        });
        stage_->setLogSink([trace = trace_](const std::string& line) { trace->log(line); });
    }
    services::VantuSDK::useExtensions(&extensions,
                                      [stage = stage_.get()](const std::string& line) { stage->log(line); });

    // Holds copies of the trace pointer and the observer, because the class factory that uses it
    // outlives the constructor's options.
    auto entered = [trace = trace_, observer = options.sceneEntered](int frame) {
        if (trace)
            trace->enter(frame);
        if (observer)
            observer(frame);
    };
    stage_->registerClass(scene::MainScene::kClassName, [entered](const engine::TimelineSetup& setup) {
        auto scene = std::make_shared<scene::MainScene>(setup);
        scene->observeEntries(entered);
        return scene;
    });
    props::registerPropClasses(*stage_);
    try {
        scene_ = stage_->startRoot(scene::MainScene::kClassName, !options.hidden);
    } catch (...) {
        // A constructor that throws runs no destructor, so the bridge is released by hand while
        // stage_ still exists.
        releaseBridge();  // the registry goes with this stage
        throw;
    }
}

Game::~Game() { releaseBridge(); }

void Game::releaseBridge()
{
    // The bridge is class-wide: left closed and unbound, so that a later game in this process
    // starts from no context; but one that a later game bound is that game's.
    services::VantuSDK::releaseExtensions(&stage_->extensions());
}

bool Game::keyDown(engine::Key key)
{
    // The stage goes first because the trace line includes its answer.
    const bool prevented = stage_->keyDown(key);
    if (trace_)
        trace_->key(key, prevented);
    return prevented;
}

}  // namespace game
