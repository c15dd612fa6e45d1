/*
 * Sets a game up around a stage, with an optional services component, and undoes the process-wide
 * parts of that on destruction.
 */
#include "frontends/game.h"

#include "frontends/artwork_fit.h"
#include "platform/artwork_loader.h"
#include "props/prop_clip.h"
#include "scene/main_scene.h"
#include "services/extension_id.h"
#include "services/vantu_sdk.h"

#include <string>

namespace game {

Game::Game(const GameOptions& options)
{
    // Loading and checking come first, so a bad artwork file throws before the shared registry is
    // touched.
    platform::Artwork artwork = platform::loadArtworkFile(options.artworkPath);
    checkArtworkFitsGame(artwork, options.artworkPath);

    if (options.services) {
        platform::NativeExtensions::instance().registerComponent(services::kExtensionId, options.services);
        registeredServices_ = true;
    }
    stage_ = std::make_unique<platform::Stage>(std::move(artwork));
    // The factory keeps its own copy of the observer and attaches it before handing the scene
    // over.
    stage_->registerClass(scene::MainScene::kClassName, [observer = options.sceneEntered](const platform::TimelineSetup& setup) {
        auto scene = std::make_shared<scene::MainScene>(setup);
        scene->observeEntries(observer);
        return scene;
    });
    // Classes are registered before startRoot, which starts the scene by its class name.
    props::registerPropClasses(*stage_);
    scene_ = stage_->startRoot(scene::MainScene::kClassName, !options.hidden);
}

Game::~Game()
{
    // The bridge is class-wide: leave it closed so that a later game in this process starts
    // from no context.
    services::VantuSDK::dispose();
    if (registeredServices_)
        platform::NativeExtensions::instance().unregisterComponent(services::kExtensionId);
}

}  // namespace game
