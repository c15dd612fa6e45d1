#include "frontends/game.h"

#include "platform/artwork_loader.h"
#include "props/prop_clip.h"
#include "scene/main_scene.h"
#include "scene/story_frames.h"
#include "services/extension_id.h"
#include "services/vantu_sdk.h"

#include <string>

namespace game {

Game::Game(const GameOptions& options)
{
    platform::Artwork artwork = platform::loadArtworkFile(options.artworkPath);
    const platform::Symbol* main = artwork.find(scene::MainScene::kClassName);
    if (!main)
        throw platform::ArtworkError(options.artworkPath + ": no symbol \"" +
                                     scene::MainScene::kClassName + "\" for the main scene");
    if (main->frameCount < scene::kLastActionFrame)
        throw platform::ArtworkError(options.artworkPath + ": symbol \"" + scene::MainScene::kClassName +
                                     "\" has " + std::to_string(main->frameCount) +
                                     " frames; the game needs at least " +
                                     std::to_string(scene::kLastActionFrame));

    if (options.services) {
        platform::NativeExtensions::instance().registerComponent(services::kExtensionId, options.services);
        registeredServices_ = true;
    }
    stage_ = std::make_unique<platform::Stage>(std::move(artwork));
    stage_->registerClass(scene::MainScene::kClassName, [observer = options.sceneEntered](const platform::TimelineSetup& setup) {
        auto scene = std::make_shared<scene::MainScene>(setup);
        scene->observeEntries(observer);
        return scene;
    });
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
