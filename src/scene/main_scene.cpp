#include "scene/main_scene.h"

#include "engine/display_object.h"
#include "engine/keys.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "services/vantu_sdk.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace scene {

using engine::PointerNotice;
using services::VantuSDK;

namespace {

void askFullScreenAdvert() { VantuSDK::showAd(VantuSDK::AD_MODE_INTERSTITIAL, VantuSDK::AD_POS_GAME_PASSLEVEL); }

}  // namespace

MainScene::MainScene(const engine::TimelineSetup& setup)
    : Timeline(setup), checkKeypressListener_(engine::makeListener(
                           [this](engine::Event& e) { checkKeypress(static_cast<engine::KeyboardEvent&>(e)); })),
      initListener_(engine::makeListener([this](engine::Event&) { init(); })),
      doorCheckHandler_(engine::makeHandler("_click10", [this](const PointerNotice& n) { doorCheck(n); }))
{
    setFrameAction(kStartupFrame, [this] { startupAction(); });

    // One go-to handler per control, made the first time a record binds it.
    std::map<std::string_view, engine::HandlerPtr> goToHandlers;
    auto addHeldFrame = [this, &goToHandlers](const HeldFrame& record) {
        std::vector<engine::HandlerPtr> handlers;
        for (const Binding& b : record.bindings) {
            auto made = goToHandlers.try_emplace(b.control);
            if (made.second)
                made.first->second = engine::makeHandler(handlerNameFor(b.control),
                                                         [this, b](const PointerNotice&) { moveTo(b.goTo, b.target); });
            handlers.push_back(made.first->second);
        }
        setFrameAction(record.frame,
                       [this, &record, handlers = std::move(handlers)] { heldFrameAction(record, handlers); });
    };
    for (const HeldFrame& record : storyHeldFrames())
        addHeldFrame(record);
    for (const HeldFrame& record : locationTable())
        addHeldFrame(record);

    for (const JumpFrame& jump : jumpFrames())
        setFrameAction(jump.frame, [this, jump] { moveTo(jump.goTo, jump.target); });

    setFrameAction(kEndingAdvertFrame, [] { askFullScreenAdvert(); });
}

void MainScene::init() { VantuSDK::showAd(VantuSDK::AD_MODE_BANNER, VantuSDK::AD_POS_MIDDLE_BOTTOM); }

void MainScene::startupAction()
{
    // Weak: the key registration must not keep the scene alive. The same listener registered
    // again is the same registration, so each key press runs it once however often frame 1 is
    // entered.
    stage().application().addEventListener(engine::kKeyDown, checkKeypressListener_, false, 0, true);
    if (isAttached())
        init();
    else
        whenShown(initListener_);
}

void MainScene::heldFrameAction(const HeldFrame& record, const std::vector<engine::HandlerPtr>& handlers)
{
    if (record.advert)
        askFullScreenAdvert();
    hold();
    if (record.frame == kDoorFrame)
        bindSceneClick(doorCheckHandler_);
    if (record.frame == kEncounterFrame)
        armEncounterTimer();
    // One pass over the frame's controls, each matched against the record's bindings.
    forEachChild([&](const std::shared_ptr<engine::DisplayObject>& placed) {
        for (std::size_t i = 0; i < record.bindings.size(); ++i) {
            if (placed->name() == record.bindings[i].control)
                bindClick(*placed, handlers[i]);
        }
    });
}

void MainScene::checkKeypress(engine::KeyboardEvent& event)
{
    switch (event.key()) {
    case engine::Key::Back:
        event.preventDefault();  // Back never takes the player out of the game
        moveTo(GoTo::Play, kStartupFrame);
        VantuSDK::onQuit();
        break;
    case engine::Key::Menu:
        stage().log("Menu key is pressed.");
        break;
    case engine::Key::Search:
        stage().log("Search key is pressed.");
        break;
    case engine::Key::Enter:
    case engine::Key::Other:
        break;
    }
}

void MainScene::doorCheck(const PointerNotice& notice)
{
    if (notice.control != kDoorButton)
        return;
    auto field = std::dynamic_pointer_cast<engine::TextField>(control(kDoorField));
    if (!field || field->text() != kDoorCode)
        return;
    moveTo(GoTo::Play, kBehindDoorFrame);
    unbindSceneClick(doorCheckHandler_);
}

void MainScene::moveTo(GoTo kind, int target)
{
    endEncounter();
    if (kind == GoTo::Play)
        playFrom(target);
    else
        holdAt(target);
}

// The time-out plays the failure branch from the encounter's own entry. A held scene leaves that
// entry only by a go-to of this class (a pick, Back, a new entry) or by playing on, which only
// this timer does; each go-to ends the encounter, so the timer never acts on another screen.
void MainScene::armEncounterTimer()
{
    endEncounter();
    encounterTimer_ = stage().setTimeout(kEncounterTime, [this] {
        encounterTimer_.reset();
        playOn();
    });
}

void MainScene::endEncounter()
{
    if (encounterTimer_)
        stage().clearTimeout(*std::exchange(encounterTimer_, std::nullopt));
}

}  // namespace scene
