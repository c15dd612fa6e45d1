#include "props/prop_clip.h"

#include <memory>

namespace props {

namespace {
constexpr int kIdleFrame = 1;
constexpr int kFirstAnimationFrame = 2;
}  // namespace

PropClip::PropClip(const platform::TimelineSetup& setup, const PropRow& row)
    : Timeline(setup),
      button_(buttonName(row.number)),
      pressHandler_(platform::makeHandler(handlerName(row.number),
                                          [this](const platform::PointerNotice&) { pressed(); }))
{
    setFrameAction(kIdleFrame, [this] { idleAction(); });
    if (row.endFrame)
        setFrameAction(*row.endFrame, [this] { hold(); });
}

void PropClip::idleAction()
{
    hold();
    if (auto button = control(button_))
        bindPress(*button, pressHandler_);
}

void PropClip::pressed()
{
    playFrom(kFirstAnimationFrame);
    if (auto* holder = container())
        holder->hold();
}

void registerPropClasses(platform::Stage& stage)
{
    for (const PropRow& row : propTable()) {
        stage.registerClass(std::string(row.className), [&row](const platform::TimelineSetup& setup) {
            return std::make_shared<PropClip>(setup, row);
        });
    }
}

}  // namespace props
