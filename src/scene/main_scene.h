// The main scene: one timeline whose frames are the game's screens. Its frame-action table is
// filled once, when it is created, from the held-frame and jump-frame records.
#pragma once

#include "platform/stage.h"
#include "platform/timeline.h"
#include "scene/frame_records.h"

#include <map>
#include <string>

namespace scene {

class MainScene : public platform::Timeline {
public:
    static constexpr const char* kClassName = "Символ1_1";

    explicit MainScene(const platform::TimelineSetup& setup);

    // Asks for the banner advert; called from the start-up frame once the scene is shown.
    void init();

private:
    void startupAction();
    void heldFrameAction(const HeldFrame& record);
    void checkKeypress(platform::KeyboardEvent& event);
    void doorCheck(const platform::PointerNotice& notice);
    void moveTo(GoTo kind, int target);

    std::map<std::string, platform::HandlerPtr, std::less<>> goToHandlers_;  // by control
    platform::ListenerPtr checkKeypressListener_;
    platform::ListenerPtr initListener_;
    platform::HandlerPtr doorCheckHandler_;
};

}  // namespace scene
