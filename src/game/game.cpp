#include "game/game.h"

#include "game/artwork_fit.h"
#include "platform/artwork_loader.h"
#include "props/prop_clip.h"
#include "scene/main_scene.h"
#include "services/extension_id.h"
#include "services/vantu_sdk.h"

#include <string>

namespace game {

platform::Artwork loadGameArtwork(const std::string& path)
{
    platform::Artwork artwork = platform::loadArtworkFile(path);
    checkArtworkFitsGame(artwork, path);
    return artwork;
}

Game::Game(const GameOptions& options) : trace_(options.trace)
{
    stage_ = options.artwork ? std::make_unique<platform::Stage>(options.artwork)
                             : std::make_unique<platform::Stage>(loadGameArtwork(options.artworkPath));
    auto& extensions = stage_->extensions();
    if (options.services)
        extensions.registerComponent(services::kExtensionId, options.services);
    if (trace_) {
        extensions.observeCalls([trace = trace_](const std::string& function, const platform::WireArgs& args) {
            trace->native(function, args);
        });
        stage_->setLogSink([trace = trace_](const std::string& line) { trace->log(line); });
    }
    services::VantuSDK::useExtensions(&extensions);

    auto entered = [trace = trace_, observer = options.sceneEntered](int frame) {
        if (trace)
            trace->enter(frame);
        if (observer)
            observer(frame);
    };
    stage_->registerClass(scene::MainScene::kClassName, [entered](const platform::TimelineSetup& setup) {
        auto scene = std::make_shared<scene::MainScene>(setup);
        scene->observeEntries(entered);
        return scene;
    });
    props::registerPropClasses(*stage_);
    try {
        scene_ = stage_->startRoot(scene::MainScene::kClassName, !options.hidden);
    } catch (...) {
        services::VantuSDK::useExtensions(nullptr);  // the registry goes with this stage
        throw;
    }
}

Game::~Game()
{
    // The bridge is class-wide: leave it closed and unbound, so that a later game in this
    // process starts from no context.
    services::VantuSDK::useExtensions(nullptr);
}

bool Game::keyDown(platform::Key key)
{
    const bool prevented = stage_->keyDown(key);
    if (trace_)
        trace_->key(key, prevented);
    return prevented;
}

}  // namespace game
