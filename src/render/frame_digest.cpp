/*
 * Folds the state of a frame into one 64-bit number, so that two frames can be compared without
 * keeping either. frameDigest walks the items and then the overlays in drawing order and feeds
 * their values to a single Digest, whose overloads break a rect, a look or a text down into plain
 * values and then bytes. The order of the calls is part of the result.
 */
#include "render/frame_digest.h"

#include <cstring>
#include <string>

namespace render {

namespace {

// FNV-1a over the bytes of each value fed in.
class Digest {
public:
    void bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ p[i]) * 0x100000001b3ULL;
    }
    // Hashes the object's own bytes, so it suits numbers and enums; a struct with padding or
    // pointers needs an overload that goes member by member.
    template <typename T>
    void add(const T& plain)
    {
        bytes(&plain, sizeof plain);
    }
    void add(const std::string& text)
    {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const artwork::Rect& r)
    {
        for (double v : {r.x, r.y, r.w, r.h})
            add(v);
    }
    void add(const artwork::Look& look)
    {
        add(look.shape);
        add(look.fill);
        add(look.ink);
        add(look.label);
        add(look.fontSize);
        add(look.points.size());
        for (const artwork::Point& p : look.points) {
            add(p.u);
            add(p.v);
        }
        add(look.width);
        // No radius counts as -1, which keeps it apart from a radius of 0.
        add(look.radius.value_or(-1.0));
        add(look.gradient.has_value());
        if (look.gradient) {
            add(look.gradient->to);
            add(look.gradient->direction);
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t frameDigest(const engine::DisplayList& shown, const engine::TextField* focused,
                          const std::vector<components::OverlayItem>& overlays, int outputWidth, int outputHeight)
{
    Digest digest;
    digest.add(outputWidth);
    digest.add(outputHeight);
    digest.add(shown.size());
    for (const engine::DisplayItem& item : shown) {
        digest.add(item.rect);
        digest.add(item.opacity);
        digest.add(item.placement->look);
        if (const auto* field = dynamic_cast<const engine::TextField*>(item.object)) {
            digest.add(field->text());
            digest.add(field == focused);
        }
    }
    digest.add(overlays.size());
    for (const components::OverlayItem& overlay : overlays) {
        digest.add(overlay.rect);
        digest.add(overlay.opacity);
        digest.add(overlay.look);
    }
    return digest.value();
}

}  // namespace render
