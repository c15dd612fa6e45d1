// A few lines to build artwork in a test: symbols with placements on frame spans.
#pragma once

#include "artwork/artwork.h"

#include <string>

namespace testing_artwork {

inline artwork::Placement place(std::string name, artwork::PlacementKind kind, int first, int last,
                                std::string symbol = "")
{
    artwork::Placement p;
    p.name = std::move(name);
    p.kind = kind;
    p.firstFrame = first;
    p.lastFrame = last;
    p.symbol = std::move(symbol);
    // Placements made here share this one rectangle, so those on the same frames lie on top of
    // each other.
    p.rect = {10, 10, 100, 100};
    return p;
}

inline artwork::Placement button(std::string name, int first, int last)
{
    return place(std::move(name), artwork::PlacementKind::Button, first, last);
}

inline artwork::Placement clip(std::string name, std::string symbol, int first, int last)
{
    return place(std::move(name), artwork::PlacementKind::Clip, first, last, std::move(symbol));
}

// Collects symbols through chained calls. Adding a name a second time replaces the earlier symbol,
// and build() hands out a copy, so the builder can go on to make variants.
class ArtworkBuilder {
public:
    ArtworkBuilder& symbol(const std::string& name, int frames, std::vector<artwork::Placement> placements = {})
    {
        artwork::Symbol s;
        s.name = name;
        s.frameCount = frames;
        s.placements = std::move(placements);
        // Runs after the name, frame count and placements are set, and before the symbol is moved
        // into the map.
        s.index();
        artwork_.symbols[name] = std::move(s);
        return *this;
    }
    artwork::Artwork build() const { return artwork_; }

private:
    artwork::Artwork artwork_;
};

}  // namespace testing_artwork
