// An object of the display tree: a control that a timeline's artwork places (a button, a text
// field, or a clip, which is a nested timeline that also takes clicks) and the root timelines.
// A control keeps its click and press handlers for as long as it stays placed, and one placed
// anew starts with none. Pictures are no objects: a timeline keeps them as placements of its
// frame, only drawn (see display_list.h).
#pragma once

#include "artwork/artwork.h"
#include "common/utf8.h"
#include "engine/display_tree.h"
#include "engine/handler.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Timeline;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    // placement is null only for a root timeline, which no artwork places; container is the
    // timeline whose artwork places the object (null for a root).
    DisplayObject(DisplayTree& tree, const artwork::Placement* placement, Timeline* container);
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return placement_ ? placement_->name : kNoName; }
    artwork::PlacementKind kind() const { return placement_ ? placement_->kind : artwork::PlacementKind::Clip; }
    const artwork::Placement* placement() const { return placement_; }
    Timeline* container() const { return container_; }
    DisplayTree& tree() const { return *tree_; }

    // The timeline this object is (a clip or a root), or null; no cast needed.
    Timeline* asTimeline() const { return timeline_; }

    HandlerSet& clickHandlers() { return clickHandlers_; }
    HandlerSet& pressHandlers() { return pressHandlers_; }
    const HandlerSet& clickHandlers() const { return clickHandlers_; }
    const HandlerSet& pressHandlers() const { return pressHandlers_; }

    // In the display tree of a root that is attached to the display.
    bool isAttached() const;

private:
    friend class Timeline;
    static inline const std::string kNoName;
    DisplayTree* tree_;
    const artwork::Placement* placement_;
    Timeline* container_;           // cleared when the container removes it
    Timeline* timeline_ = nullptr;  // set by Timeline's constructor
    HandlerSet clickHandlers_;
    HandlerSet pressHandlers_;
};

class TextField : public DisplayObject {
public:
    // A field holds at most this many characters: what is typed or pasted past them is
    // dropped, so that a paste of any length costs no more than a field can show.
    static constexpr std::size_t kMostCharacters = 4096;
    // Whether a text is whole within a field's limit, for front ends that tell of a cut.
    static bool fits(std::string_view text) { return common::utf8::characterCount(text) <= kMostCharacters; }

    TextField(DisplayTree& tree, const artwork::Placement& placement, Timeline* container);
    const std::string& text() const { return text_; }
    // The text, cut to the field's limit.
    void setText(std::string_view text);
    bool multiline() const { return placement()->multiline; }

    // Typing and pasting put text at the end, where the caret stays, as far as the field's
    // limit. A one-line field drops line breaks, so that a pasted "316907\n" reads as the code
    // it holds.
    void insertText(std::string_view typed);
    // Backspace: removes the last whole UTF-8 character (all of its bytes), if any.
    void deleteBackward();

private:
    void insertWithin(std::string_view typed, bool lineBreaks);

    std::string text_;
};

}  // namespace engine
