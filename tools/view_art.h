// One view of a place in the house, as a location or a story screen shows it: the room, its
// furniture, its exits with their signs, its prop, the way back on the mat and the title. The
// parts are drawn in an order that keeps every touch target on top of whatever lies under it.
#pragma once

#include "exit_slots.h"
#include "location_names.h"
#include "location_palette.h"
#include "prop_art.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct ViewExit {
    std::string control;
    std::string label;
    Way way = Way::Door;
};

struct ViewLayout {
    Span span;
    Place place;  // chooses the furniture; its name is the title unless `title` is given
    PlaceLook look;
    double depth;  // see RoomView
    std::vector<ViewExit> exits;
    std::optional<ViewExit> back;  // on the mat
    const props::PropRow* prop = nullptr;
    bool cabinet = false;  // the cabinet stands where the prop would
    std::string title;
    // Something drawn into the view after the furniture, in a place kept free for it.
    std::optional<artwork::Rect> extraPlace;
    std::function<void(std::vector<artwork::Placement>&, const artwork::Rect&)> drawExtra;
};

// With `onTop`, the view's title and its mat go there instead, without their frames, so that
// views on neighbouring frames can share one frame of each, drawn before all of them.
void addView(std::vector<artwork::Placement>& scene, const ViewLayout& layout,
             std::vector<artwork::Placement>* onTop = nullptr);

// The way back: a mat where the player stands, with its label; and the title at the top. Each
// lies in a frame of its own.
artwork::Placement matFrame(Span span);
artwork::Placement wayBackButton(Span span, std::string control, std::string label);
artwork::Placement titleFrame(Span span);
artwork::Placement titleLabel(Span span, std::string title);
void addWayBack(std::vector<artwork::Placement>& scene, Span span, std::string control, std::string label);
void addTitle(std::vector<artwork::Placement>& scene, Span span, std::string title);

}  // namespace art
