/*
 * Turns the stage's display list into plain data: a name, the controls and the remaining texts.
 * describeScreen takes one list and makes several passes over it, since what counts as a control
 * depends on which clips hold others, and what counts as a loose text depends on which controls
 * were found. The seen marks stay false until markSeenWays is called on the result, so it has to
 * run before toJson if they are to appear there.
 */
#include "game/screen_description.h"

#include "common/json_text.h"
#include "game/reading_order.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

using artwork::PlacementKind;
using engine::DisplayItem;

const std::string& labelOf(const DisplayItem& item) { return item.placement->look.label; }

bool isText(const DisplayItem& item) { return item.isPicture() && !labelOf(item).empty() && item.opacity > 0; }

// Climbs from the item's container, so an object's own item does not count as inside it, while
// anything nested deeper does.
bool isInside(const DisplayItem& item, const engine::DisplayObject& container)
{
    for (const engine::DisplayObject* up = item.container; up; up = up->container()) {
        if (up == &container)
            return true;
    }
    return false;
}

// The clips that hold controls of their own: a finger reaches those instead.
std::unordered_set<const engine::DisplayObject*> holders(const engine::DisplayList& shown)
{
    std::unordered_set<const engine::DisplayObject*> found;
    for (const DisplayItem& item : shown) {
        if (item.isPicture())
            continue;
        // Every container up to the root is marked, not just the nearest, so an outer clip also
        // gives way to a control several levels down.
        for (const engine::DisplayObject* up = item.container; up; up = up->container())
            found.insert(up);
    }
    return found;
}

// Buttons and fields always; a clip only when something is bound to it, since a clip that
// nobody listens to does nothing when tapped. What cannot be seen cannot be acted on.
bool isControl(const DisplayItem& item, const std::unordered_set<const engine::DisplayObject*>& holding)
{
    if (item.isPicture() || item.opacity <= 0 || item.rect.w <= 0 || item.rect.h <= 0)
        return false;
    const engine::DisplayObject& object = *item.object;
    switch (object.kind()) {
    case PlacementKind::Button:
    case PlacementKind::TextField:
        return true;
    case PlacementKind::Clip:
        return !holding.contains(&object) && (!object.clickHandlers().empty() || !object.pressHandlers().empty());
    case PlacementKind::Picture:
        return false;
    }
    return false;
}

// A clip's own label is never drawn (the window shows only what its symbol places), so the
// artwork gives one only as this caption; without one, the texts drawn inside the clip, or else
// its name.
std::string captionOf(const engine::DisplayList& shown, const DisplayItem& control)
{
    // Buttons and fields are settled here, by label or else by name; only a clip without a label
    // goes on to gather the texts inside it, joined by spaces in paint order.
    if (!labelOf(control).empty() || control.object->kind() != PlacementKind::Clip)
        return labelOf(control).empty() ? control.object->name() : labelOf(control);
    std::string inside;
    for (const DisplayItem& item : shown) {
        if (isText(item) && isInside(item, *control.object))
            inside += (inside.empty() ? "" : " ") + labelOf(item);
    }
    return inside.empty() ? control.object->name() : inside;
}

// The topmost text, the larger of two at one height.
const DisplayItem* nameOf(const engine::DisplayList& shown)
{
    const DisplayItem* name = nullptr;
    for (const DisplayItem& item : shown) {
        if (!isText(item))
            continue;
        // Both comparisons are strict, so of two texts equal in height and font size the one
        // painted first stays. Exact equality of y is meant: a text at y 10 beats a larger one at
        // y 11.
        const bool higher = !name || item.rect.y < name->rect.y;
        const bool level = name && item.rect.y == name->rect.y;
        if (higher || (level && item.placement->look.fontSize > name->placement->look.fontSize))
            name = &item;
    }
    return name;
}

}  // namespace

ScreenDescription describeScreen(const engine::Stage& stage)
{
    const engine::DisplayList shown = stage.displayList();
    ScreenDescription screen;
    const DisplayItem* name = nameOf(shown);
    if (name)
        screen.name = labelOf(*name);

    const auto holding = holders(shown);
    // Only controls to tap are gathered here; texts inside them already serve as captions and are
    // kept out of the lines below. Fields are not among them.
    std::vector<const engine::DisplayObject*> tapped;
    std::vector<ScreenControl> painted;
    std::vector<artwork::Rect> rects;
    for (const DisplayItem& item : shown) {
        if (!isControl(item, holding))
            continue;
        const engine::DisplayObject& object = *item.object;
        ScreenControl control;
        // The count before the push is the control's index in paint order, kept because the
        // sorting below loses it.
        control.painted = painted.size();
        control.rect = item.rect;
        // The display list hands out const objects, while a caller needs one it can press. The
        // description keeps only a weak pointer, so it does not hold a control alive after the
        // stage drops it.
        control.object = std::const_pointer_cast<engine::DisplayObject>(object.shared_from_this());
        if (object.kind() == PlacementKind::TextField) {
            control.kind = ScreenControl::Kind::Field;
            control.text = static_cast<const engine::TextField&>(object).text();
        } else {
            tapped.push_back(&object);
        }
        control.caption = captionOf(shown, item);
        rects.push_back(item.rect);
        painted.push_back(std::move(control));
    }
    screen.controls.reserve(painted.size());
    // rects and painted are filled in step, so an index into one fits the other. Each index comes
    // up once, so no control is moved from twice.
    for (const std::size_t i : readingOrder(rects))
        screen.controls.push_back(std::move(painted[i]));

    for (const DisplayItem& item : shown) {
        // The name is recognised by its address in the list, not by its words: a second text with
        // the same words is still listed.
        if (!isText(item) || &item == name)
            continue;
        const bool ofATappedControl =
            std::any_of(tapped.begin(), tapped.end(),
                        [&](const engine::DisplayObject* control) { return isInside(item, *control); });
        const std::string& text = labelOf(item);
        if (!ofATappedControl && std::find(screen.lines.begin(), screen.lines.end(), text) == screen.lines.end())
            screen.lines.push_back(text);
    }
    return screen;
}

void markSeenWays(ScreenDescription& screen, int frame, const SeenPlaces& seen)
{
    for (ScreenControl& control : screen.controls) {
        const auto object = control.object.lock();
        // A control whose object is gone since the description was made counts as not seen, and a
        // field is never a way out. Places are looked up by the frame together with the control's
        // name, not its caption.
        control.seen = object && !control.isField() && seen.leadsToSeen(frame, object->name());
        // Tied to seen, so allSeen is never true alone.
        control.allSeen = control.seen && seen.leadsToAllSeen(frame, object->name());
    }
}

std::string toJson(const ScreenDescription& screen)
{
    std::string controls;
    for (const ScreenControl& control : screen.controls) {
        // Both kinds write the same members; for a control to tap, text is the empty string.
        controls += std::string(controls.empty() ? "" : ",") +
                    "{\"kind\":" + (control.isField() ? "\"field\"" : "\"tap\"") +
                    ",\"caption\":" + common::jsonQuoted(control.caption) +
                    ",\"text\":" + common::jsonQuoted(control.text) + ",\"seen\":" + (control.seen ? "true" : "false") +
                    ",\"allSeen\":" + (control.allSeen ? "true" : "false") + "}";
    }
    return "{\"name\":" + common::jsonQuoted(screen.name) + ",\"lines\":" + common::jsonList(screen.lines) +
           ",\"controls\":[" + controls + "]}";
}

}  // namespace game
