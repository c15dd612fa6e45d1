/*
 * Checks rules that hold between placements and between symbols, and reports a breach through
 * `Where::fail`. One check sorts a symbol's named placements and sweeps them for overlapping frame
 * ranges. The other turns each clip into the index of its symbol, then walks the clips depth first
 * and finishes a symbol only after the symbols it clips. A finished symbol leaves its depth and
 * peak object count in tables its containers read, so a symbol clipped many times is measured
 * once.
 */
#include "artwork/artwork_structure.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace artwork {

namespace {

using json::quote;
using json::Where;

// Levels of clips within clips; objects one symbol shows at once, nested ones included.
constexpr int kMaxNesting = 64;
constexpr std::int64_t kMaxShownObjects = 100'000;

// Keeps pointers into the artwork and a reference to `top`, so both must outlive it. The vectors
// run parallel, indexed by a symbol's position in `symbols_`.
class NestingCheck {
public:
    NestingCheck(const Artwork& artwork, const Where& top) : top_(top)
    {
        for (const auto& [name, symbol] : artwork.symbols) {
            indexOf_.emplace(name, symbols_.size());
            symbols_.push_back(&symbol);
        }
        // Needs a second pass: a clip may name a symbol that comes later, so `indexOf_` must be
        // complete first.
        for (const Symbol* symbol : symbols_)
            clipsOf_.push_back(clips(*symbol));
    }

    void run()
    {
        const std::size_t count = symbols_.size();
        state_.assign(count, State::New);
        depth_.assign(count, 0);
        shown_.assign(count, 0);
        // Starting from each symbol not yet reached also covers symbols that no other one clips.
        for (std::size_t root = 0; root < count; ++root) {
            if (state_[root] == State::New)
                visit(root);
        }
    }

private:
    // Open means on the current path, so a clip of an Open symbol closes a circle. Done means
    // `depth_` and `shown_` are final.
    enum class State { New, Open, Done };
    struct Clip {
        std::size_t placement;
        std::size_t symbol;
    };
    struct Step {
        std::size_t symbol;
        std::size_t nextClip;
    };

    Where symbolWhere(std::size_t symbol) const { return top_.symbol(symbols_[symbol]->name); }

    // Lists the clips in rising placement order, which `finish` relies on to match them up in one
    // pass.
    std::vector<Clip> clips(const Symbol& symbol) const
    {
        std::vector<Clip> found;
        for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
            const Placement& placement = symbol.placements[i];
            if (placement.kind != PlacementKind::Clip)
                continue;
            const auto target = indexOf_.find(placement.symbol);
            if (target == indexOf_.end())
                top_.symbol(symbol.name)
                    .placement(i, placement.name)
                    .fail("clip of unknown symbol " + quote(placement.symbol));
            found.push_back({i, target->second});
        }
        return found;
    }

    // Depth first without recursion, so that a long chain of symbols cannot exhaust the stack.
    void visit(std::size_t root)
    {
        std::vector<Step> path{{root, 0}};
        state_[root] = State::Open;
        while (!path.empty()) {
            const std::size_t symbol = path.back().symbol;
            if (path.back().nextClip == clipsOf_[symbol].size()) {
                finish(symbol);
                path.pop_back();
                continue;
            }
            // Copied and advanced before the push below, which may move the path's storage; on
            // return the walk resumes at the next clip.
            const Clip clip = clipsOf_[symbol][path.back().nextClip++];
            if (state_[clip.symbol] == State::Open)
                failCycle(path, clip);
            if (state_[clip.symbol] == State::New) {
                state_[clip.symbol] = State::Open;
                path.push_back({clip.symbol, 0});
            }
        }
    }

    [[noreturn]] void failCycle(const std::vector<Step>& path, const Clip& clip) const
    {
        // Leaves out the steps that lead up to the circle: with path A, B, C and a clip of A's
        // child B in C, the loop reads B -> C -> B.
        auto start =
            std::find_if(path.begin(), path.end(), [&](const Step& step) { return step.symbol == clip.symbol; });
        std::string loop;
        for (auto step = start; step != path.end(); ++step)
            loop += quote(symbols_[step->symbol]->name) + " -> ";
        loop += quote(symbols_[clip.symbol]->name);
        const Symbol& container = *symbols_[path.back().symbol];
        symbolWhere(path.back().symbol)
            .placement(clip.placement, container.placements[clip.placement].name)
            .fail("clip of " + quote(symbols_[clip.symbol]->name) + " makes a symbol contain itself: " + loop);
    }

    // Every symbol clipped here must be Done. A symbol without clips has depth 1, its container at
    // least 2; depth 64 passes and 65 fails.
    void finish(std::size_t index)
    {
        const Symbol& symbol = *symbols_[index];
        int depth = 1;
        for (const Clip& clip : clipsOf_[index])
            depth = std::max(depth, depth_[clip.symbol] + 1);
        if (depth > kMaxNesting)
            symbolWhere(index).fail("clips nest more than " + std::to_string(kMaxNesting) + " levels deep");

        // Objects on each frame, a nested clip counting with everything it can show.
        std::vector<std::int64_t> change(static_cast<std::size_t>(symbol.frameCount) + 1, 0);
        std::size_t nextClip = 0;
        for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
            const Placement& placement = symbol.placements[i];
            std::int64_t weight = 1;
            // A clip counts itself plus its symbol's peak, whatever frame that peak falls on, so
            // the total is an upper bound: a peak of 3 weighs 4.
            if (nextClip < clipsOf_[index].size() && clipsOf_[index][nextClip].placement == i)
                weight += shown_[clipsOf_[index][nextClip++].symbol];
            // Frames count from 1 and `lastFrame` is included: frames 2 to 4 add at index 1 and
            // subtract at index 4. The range must lie within `frameCount`; the extra slot takes a
            // range ending on the last frame.
            change[static_cast<std::size_t>(placement.firstFrame - 1)] += weight;
            change[static_cast<std::size_t>(placement.lastFrame)] -= weight;
        }
        std::int64_t onFrame = 0;
        std::int64_t most = 0;
        for (std::int64_t delta : change) {
            onFrame += delta;
            most = std::max(most, onFrame);
        }
        if (most > kMaxShownObjects)
            symbolWhere(index).fail("shows more than " + std::to_string(kMaxShownObjects) +
                                    " objects at once, nested clips included");
        depth_[index] = depth;
        shown_[index] = most;
        state_[index] = State::Done;
    }

    const Where& top_;
    std::vector<const Symbol*> symbols_;
    std::map<std::string, std::size_t> indexOf_;
    std::vector<std::vector<Clip>> clipsOf_;
    std::vector<State> state_;
    std::vector<int> depth_;
    std::vector<std::int64_t> shown_;  // each at most kMaxShownObjects, so sums cannot overflow
};

}  // namespace

// Sorting puts equal names together by first frame, then by index. Unnamed placements are exempt.
void checkNamesUnique(const Symbol& symbol, const Where& where)
{
    std::vector<std::tuple<std::string_view, int, std::size_t>> named;  // name, first frame, index
    for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
        if (!symbol.placements[i].name.empty())
            named.emplace_back(symbol.placements[i].name, symbol.placements[i].firstFrame, i);
    }
    std::sort(named.begin(), named.end());
    std::size_t reaching = 0;  // of the earlier placements of this name, the one that ends last
    for (std::size_t k = 0; k < named.size(); ++k) {
        const auto [name, first, index] = named[k];
        if (k == 0 || std::get<0>(named[k - 1]) != name) {
            reaching = index;
            continue;
        }
        // Both ends count: ranges 1-4 and 5-8 pass, then 8-9 fails at frame 8.
        if (first <= symbol.placements[reaching].lastFrame)
            where.in("frame " + std::to_string(first))
                .fail("two placements named " + quote(std::string(name)) + " (placements " + std::to_string(reaching) +
                      " and " + std::to_string(index) + ")");
        if (symbol.placements[index].lastFrame > symbol.placements[reaching].lastFrame)
            reaching = index;
    }
}

// Clips of unknown symbols fail during construction, before any circle or limit is looked for.
void checkNesting(const Artwork& artwork, const Where& top) { NestingCheck(artwork, top).run(); }

}  // namespace artwork
