// The main scene: one timeline whose frames are the game's screens. Its frame-action table is
// filled once, when it is created, from the held-frame and jump-frame records.
#pragma once

#include "engine/stage.h"
#include "engine/timeline.h"
#include "scene/frame_records.h"

#include <optional>
#include <vector>

namespace scene {

class MainScene : public engine::Timeline {
public:
    static constexpr const char* kClassName = "Символ1_1";

    explicit MainScene(const engine::TimelineSetup& setup);

    // Asks for the banner advert; called from the start-up frame once the scene is shown.
    void init();

private:
    void startupAction();
    // `handlers` are the go-to handlers of the record's bindings, in the same order.
    void heldFrameAction(const HeldFrame& record, const std::vector<engine::HandlerPtr>& handlers);
    void checkKeypress(engine::KeyboardEvent& event);
    void doorCheck(const engine::PointerNotice& notice);
    // Every go-to of the scene's own code: it ends the encounter in progress, if any, first.
    void moveTo(GoTo kind, int target);
    void armEncounterTimer();
    void endEncounter();

    engine::ListenerPtr checkKeypressListener_;
    engine::ListenerPtr initListener_;
    engine::HandlerPtr doorCheckHandler_;
    // The timer of the encounter the scene stands on, armed by the entry into its frame.
    std::optional<engine::TimerId> encounterTimer_;
};

}  // namespace scene
