/*
 * Gives each row of the prop table its own timeline behaviour, built from frame actions and one
 * press handler. The idle frame's action holds the clip and binds the button; a press starts the
 * animation and stops the surrounding timeline, which nothing here sets going again.
 */
#include "props/prop_clip.h"

#include "engine/recycling_allocator.h"

#include <memory>
#include <string>
#include <vector>

namespace props {

namespace {
constexpr int kIdleFrame = 1;
constexpr int kFirstAnimationFrame = 2;

struct PropNames {
    std::string button;
    std::string handler;
};

// Made once: a prop is made anew each time a screen that shows it is entered.
const PropNames& namesOf(const PropRow& row)
{
    static const std::vector<PropNames> names = [] {
        std::vector<PropNames> made;
        for (const PropRow& r : propTable())
            made.push_back({buttonName(r.number), handlerName(r.number)});
        return made;
    }();
    // The index comes from the row's address, so row must be an element of propTable() itself,
    // never a copy.
    return names[static_cast<std::size_t>(&row - propTable().data())];
}

}  // namespace

PropClip::PropClip(const engine::TimelineSetup& setup, const PropRow& row)
    : Timeline(setup), button_(namesOf(row).button),
      pressHandler_(engine::makeHandler(namesOf(row).handler, [this](const engine::PointerNotice&) { pressed(); }))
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

void registerPropClasses(engine::Stage& stage)
{
    for (const PropRow& row : propTable()) {
        // The factory keeps a reference to the table's own row, as namesOf needs, so the table
        // must outlive the registration.
        stage.registerClass(std::string(row.className), [&row](const engine::TimelineSetup& setup) {
            return std::allocate_shared<PropClip>(engine::RecyclingAllocator<PropClip>(), setup, row);
        });
    }
}

}  // namespace props
