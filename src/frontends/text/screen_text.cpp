#include "frontends/text/screen_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace textfront {

namespace {

using artwork::PlacementKind;
using engine::DisplayItem;

// Buttons always; a clip only when something is bound to it, since a clip that nobody listens
// to does nothing when tapped.
bool isTapTarget(const engine::DisplayObject& object)
{
    switch (object.kind()) {
    case PlacementKind::Button:
        return true;
    case PlacementKind::Clip:
        return !object.clickHandlers().empty() || !object.pressHandlers().empty();
    case PlacementKind::TextField:
    case PlacementKind::Picture:
        return false;
    }
    return false;
}

bool isInside(const DisplayItem& item, const engine::DisplayObject& container)
{
    for (const engine::DisplayObject* up = item.container; up; up = up->container()) {
        if (up == &container)
            return true;
    }
    return false;
}

const std::string& labelOf(const DisplayItem& item) { return item.placement->look.label; }

bool isText(const DisplayItem& item) { return item.isPicture() && !labelOf(item).empty() && item.opacity > 0; }

// What a player at the terminal reads for a clip they can tap. A clip's own label is never
// drawn (the window shows only what its symbol places), so the artwork gives one only as this
// caption; without one, the texts drawn inside the clip, or else its name.
std::string captionOfClip(const engine::DisplayList& shown, const DisplayItem& clip)
{
    if (!labelOf(clip).empty())
        return labelOf(clip);
    std::string inside;
    for (const DisplayItem& item : shown) {
        if (isText(item) && isInside(item, *clip.object))
            inside += (inside.empty() ? "" : " ") + labelOf(item);
    }
    return inside.empty() ? clip.object->name() : inside;
}

}  // namespace

Screen readScreen(const engine::Stage& stage)
{
    const engine::DisplayList shown = stage.displayList();
    Screen screen;

    const DisplayItem* title = nullptr;
    for (const DisplayItem& item : shown) {
        if (!isText(item))
            continue;
        const bool higher = !title || item.rect.y < title->rect.y;
        const bool level = title && item.rect.y == title->rect.y;
        if (higher || (level && item.placement->look.fontSize > title->placement->look.fontSize))
            title = &item;
    }
    if (title)
        screen.title = labelOf(*title);

    std::vector<const engine::DisplayObject*> tapped;
    for (const DisplayItem& item : shown) {
        if (item.isPicture())
            continue;
        const engine::DisplayObject& object = *item.object;
        auto shared = std::const_pointer_cast<engine::DisplayObject>(object.shared_from_this());
        if (object.kind() == PlacementKind::TextField) {
            auto field = std::static_pointer_cast<engine::TextField>(shared);
            screen.fields.push_back({field->text(), field});
            continue;
        }
        if (!isTapTarget(object))
            continue;
        tapped.push_back(&object);
        std::string caption = object.kind() == PlacementKind::Clip ? captionOfClip(shown, item) : labelOf(item);
        screen.controls.push_back({caption.empty() ? object.name() : std::move(caption), shared});
    }

    for (const DisplayItem& item : shown) {
        if (!isText(item) || &item == title)
            continue;
        const bool ofATappedClip = std::any_of(
            tapped.begin(), tapped.end(), [&](const engine::DisplayObject* clip) { return isInside(item, *clip); });
        const std::string& text = labelOf(item);
        if (!ofATappedClip && std::find(screen.shows.begin(), screen.shows.end(), text) == screen.shows.end())
            screen.shows.push_back(text);
    }
    return screen;
}

std::vector<std::string> screenLines(const Screen& screen)
{
    std::vector<std::string> lines;
    if (!screen.title.empty())
        lines.push_back("== " + screen.title + " ==");
    lines.insert(lines.end(), screen.shows.begin(), screen.shows.end());
    for (const ScreenField& field : screen.fields) {
        const std::string quoted =
            nlohmann::json(field.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        lines.push_back("Text field: " + quoted + " (type TEXT to change it)");
    }
    for (std::size_t i = 0; i < screen.controls.size(); ++i)
        lines.push_back(std::to_string(i + 1) + ". " + screen.controls[i].caption);
    return lines;
}

std::vector<std::string> captionLines(const Screen& screen)
{
    std::vector<std::string> lines;
    if (!screen.title.empty())
        lines.push_back(screen.title);
    lines.insert(lines.end(), screen.shows.begin(), screen.shows.end());
    return lines;
}

}  // namespace textfront
