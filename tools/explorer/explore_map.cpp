// explore_map [--tries N] [--seed S]: how many moves a methodical player needs from the hall to
// stand at the code door with its code known, over many tries in a random order of ways.
//
// The player's model. The map is a tree from the hall; every sign names the place it leads to
// and the way back leads toward the hall. The player explores depth first: at each place it
// takes a way it has not taken yet, in random order, and goes back only when every way from
// there has been taken. It reads the code on seeing the wall it is scratched on. Once it knows
// the code and has seen the door, it walks the shortest way there. A move is one click.
//
// Players:
// - memory: remembers every place it has seen, and no sign is marked;
// - marks: sees a tick on each sign whose place it has seen, and otherwise remembers only what
//   a forgetful player does, and the way to the door once found;
// - forgetful: no marks, and remembers only the last few places it has seen;
// - both marks: a forgetful player who also sees, on each sign, whether everything beyond it was
//   seen: it takes a sign without a tick first, then a ticked one with something new beyond it,
//   and goes back only when every sign there says all seen;
// each of them with the door's old words (none about the code: at the door without it the
// player goes on exploring), its old line (the code is scratched in an alcove on the way: the
// player walks back toward the hall and looks into each alcove on the way that it has not seen),
// or the words the front door and the door say now: the alcove's name, the room it opens off and
// the hall's way toward them. Read at the front door, they send the player from the hall that
// way, and into the room or the alcove as soon as a sign names it.
#include "location_art.h"
#include "location_names.h"
#include "scene/location_table.h"
#include "scene/story_frames.h"
#include "scene/ways_back.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kHall = scene::kFirstLocation;
constexpr int kDoorPlace = scene::kLastLocation;  // its sign leads to the door
constexpr int kForgetfulRecall = 6;               // places a forgetful player keeps in mind
constexpr long kGiveUp = 100000;                  // moves after which a try counts as lost

struct Map {
    std::map<int, std::vector<int>> ways;  // the places each place's signs lead to, the way back excluded
    std::map<int, int> back;               // where each place's way back leads
    std::set<int> alcoves;

    explicit Map(const art::MapNames& names)
    {
        for (const scene::HeldFrame& place : scene::locationTable()) {
            back[place.frame] = names.wayBackOf(place.frame);
            for (const scene::Binding& b : place.bindings) {
                if (b.target != back[place.frame] && b.target >= kHall && b.target <= kDoorPlace)
                    ways[place.frame].push_back(b.target);
            }
            if (names.placeOf(place.frame).word == "Alcove")
                alcoves.insert(place.frame);
        }
    }

    const std::vector<int>& waysOf(int place) const
    {
        static const std::vector<int> none;
        const auto found = ways.find(place);
        return found == ways.end() ? none : found->second;
    }

    // Every place one click from `place`.
    std::vector<int> nextTo(int place) const
    {
        std::vector<int> out = waysOf(place);
        if (place != kHall)
            out.push_back(back.at(place));
        return out;
    }

    // The shortest walk from `from` to the nearest place for which `wanted` holds, through
    // places for which `known` holds; empty when there is none (or `from` is one).
    template <typename Known, typename Wanted>
    std::vector<int> walk(int from, Known known, Wanted wanted) const
    {
        std::map<int, int> cameFrom{{from, from}};
        std::deque<int> queue{from};
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            if (wanted(at)) {
                std::vector<int> steps;
                for (int p = at; p != from; p = cameFrom.at(p))
                    steps.insert(steps.begin(), p);
                return steps;
            }
            for (int to : nextTo(at)) {
                if (known(to) && cameFrom.emplace(to, at).second)
                    queue.push_back(to);
            }
        }
        return {};
    }
};

enum class Player { Memory, Marks, Forgetful, BothMarks };
enum class Hint { None, OldLine, Names };

struct Try {
    long moves = 0;
    bool doorFirst = false;
};

class Explorer {
public:
    Explorer(const Map& map, Player player, Hint hint, std::mt19937& dice)
        : map_(map), player_(player), hint_(hint), dice_(dice)
    {
    }

    Try run()
    {
        see(kHall);
        while (moves_ < kGiveUp) {
            if (knowsCode_ && doorSeen_) {
                walkTo(kDoorPlace);
                return {moves_ + 1, doorFirst_};  // and through the door's sign
            }
            if (at_ == kDoorPlace && !doorSeen_) {
                doorSeen_ = true;
                doorFirst_ = !knowsCode_;
                moves_ += 2;  // through the door's sign, and back
                if (hint_ == Hint::OldLine && !knowsCode_)
                    searchAlcovesOnTheWay();
                continue;
            }
            step();
        }
        return {kGiveUp, doorFirst_};
    }

private:
    bool inMind(int place) const { return std::find(recent_.begin(), recent_.end(), place) != recent_.end(); }
    bool seemsSeen(int place) const
    {
        const bool forgets = player_ == Player::Forgetful;
        return forgets ? inMind(place) : seen_.contains(place);  // remembered, or ticked
    }
    // The sign to `place` says that everything beyond it was seen.
    bool allSeenBeyond(int place) const
    {
        const auto& beyond = scene::placesBeyond(place);
        return std::all_of(beyond.begin(), beyond.end(),
                           [this](int p) { return seen_.contains(p) || (p == scene::kDoorFrame && doorSeen_); });
    }

    void see(int place)
    {
        seen_.insert(place);
        recent_.push_back(place);
        if (recent_.size() > kForgetfulRecall)
            recent_.pop_front();
        if (place == art::kClueLocation)
            knowsCode_ = true;
    }

    void moveTo(int place)
    {
        ++moves_;
        at_ = place;
        see(place);
    }

    // The way to a place it has seen: the player remembers it (the door's way, for the players
    // without a full memory: the one way they keep in mind).
    void walkTo(int place)
    {
        for (int p : map_.walk(
                 at_, [this](int q) { return seen_.contains(q); }, [place](int q) { return q == place; }))
            moveTo(p);
    }

    int anyOf(const std::vector<int>& places)
    {
        return places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(dice_)];
    }

    std::vector<int> freshWaysOf(int place) const
    {
        std::vector<int> fresh;
        for (int to : map_.waysOf(place)) {
            if (!seemsSeen(to))
                fresh.push_back(to);
        }
        return fresh;
    }

    // Depth first: a way not taken yet from here; else, with a full memory, the nearest place
    // that still has one; else back toward the hall. From the hall, when every way there looks
    // taken, a player with marks goes through ticked places as a forgetful one would, until a
    // sign without a tick shows; a forgetful player starts again from any way.
    void step()
    {
        if (hint_ == Hint::Names && !knowsCode_) {
            for (int named : {art::kClueLocation, map_.back.at(art::kClueLocation), firstWayToCode()}) {
                const auto& ways = map_.waysOf(at_);
                if (std::find(ways.begin(), ways.end(), named) != ways.end() && !seen_.contains(named)) {
                    moveTo(named);
                    return;
                }
            }
        }
        const std::vector<int> fresh = freshWaysOf(at_);
        if (!fresh.empty()) {
            wandering_ = false;
            moveTo(anyOf(fresh));
            return;
        }
        if (player_ == Player::Memory) {
            const auto steps = map_.walk(
                at_, [this](int q) { return seen_.contains(q); }, [this](int q) { return !freshWaysOf(q).empty(); });
            for (int p : steps)
                moveTo(p);
            return;
        }
        if (player_ == Player::BothMarks) {
            std::vector<int> unfinished;
            for (int to : map_.waysOf(at_)) {
                if (!allSeenBeyond(to))
                    unfinished.push_back(to);
            }
            if (!unfinished.empty())
                moveTo(anyOf(unfinished));
            else
                moveTo(map_.back.at(at_));
            return;
        }
        wandering_ = wandering_ || at_ == kHall;
        std::vector<int> notInMind;
        for (int to : map_.waysOf(at_)) {
            if (!inMind(to))
                notInMind.push_back(to);
        }
        if (wandering_ && !notInMind.empty())
            moveTo(anyOf(notInMind));
        else if (at_ == kHall)
            moveTo(anyOf(map_.waysOf(at_)));
        else
            moveTo(map_.back.at(at_));
    }

    // The door's line: back toward the hall, into each alcove beside the way that it has not
    // seen, and out again.
    void searchAlcovesOnTheWay()
    {
        while (!knowsCode_) {
            for (int to : map_.waysOf(at_)) {
                if (knowsCode_ || !map_.alcoves.contains(to) || seemsSeen(to))
                    continue;
                const int from = at_;
                moveTo(to);
                moveTo(map_.back.at(to));
                walkTo(from);
            }
            if (knowsCode_ || at_ == kHall)
                return;
            moveTo(map_.back.at(at_));
        }
    }

    // The hall's way toward the code's alcove, which the front door names.
    int firstWayToCode() const
    {
        for (int way : map_.waysOf(kHall)) {
            const auto& beyond = scene::placesBeyond(way);
            if (std::find(beyond.begin(), beyond.end(), art::kClueLocation) != beyond.end())
                return way;
        }
        return 0;
    }

    const Map& map_;
    Player player_;
    Hint hint_;
    std::mt19937& dice_;
    int at_ = kHall;
    long moves_ = 0;
    std::set<int> seen_;
    std::deque<int> recent_;
    bool knowsCode_ = false;
    bool doorSeen_ = false;
    bool doorFirst_ = false;
    bool wandering_ = false;
};

void report(const char* name, std::vector<Try> tries)
{
    std::sort(tries.begin(), tries.end(), [](const Try& a, const Try& b) { return a.moves < b.moves; });
    const auto at = [&](std::size_t percent) { return tries[percent * (tries.size() - 1) / 100].moves; };
    const auto doorFirst = std::count_if(tries.begin(), tries.end(), [](const Try& t) { return t.doorFirst; });
    const auto lost = std::count_if(tries.begin(), tries.end(), [](const Try& t) { return t.moves >= kGiveUp; });
    std::cout << std::left << std::setw(32) << name << std::right << " median " << std::setw(6) << at(50)
              << "  quartiles " << std::setw(6) << at(25) << std::setw(7) << at(75) << "  worst " << std::setw(6)
              << tries.back().moves << "  door first " << std::setw(3)
              << 100 * doorFirst / static_cast<long>(tries.size()) << "%";
    if (lost)
        std::cout << "  lost " << lost;
    std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUsage =
        "usage: explore_map [--tries N] [--seed S]\n"
        "How many moves kinds of player need from the hall to the code door with its code known:\n"
        "N tries each (10000), the ways taken in an order thrown from seed S (1).\n";
    int tries = 10000;
    unsigned seed = 1;
    bool understood = true;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 < argc && option == "--tries")
            tries = std::atoi(argv[i + 1]);
        else if (i + 1 < argc && option == "--seed")
            seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else
            understood = false;
    }
    if (tries < 1 || !understood) {
        std::cerr << kUsage;
        return 2;
    }
    const art::MapNames names(scene::locationTable());
    const Map map(names);
    const auto movesTo = [&map](int place) {
        return map
            .walk(
                kHall, [](int) { return true; }, [place](int q) { return q == place; })
            .size();
    };
    std::cout << "the code on " << names.nameOf(art::kClueLocation) << ", " << movesTo(art::kClueLocation)
              << " moves from the hall; the door " << movesTo(kDoorPlace) + 1 << " moves away; " << tries
              << " tries, seed " << seed << "\n";
    struct Row {
        const char* name;
        Player player;
        Hint hint;
    };
    const Row rows[] = {
        {"memory, no marks, old door", Player::Memory, Hint::None},
        {"marks, old door", Player::Marks, Hint::None},
        {"forgetful, no marks, old door", Player::Forgetful, Hint::None},
        {"both marks, old door", Player::BothMarks, Hint::None},
        {"memory, no marks, old line", Player::Memory, Hint::OldLine},
        {"marks, old line", Player::Marks, Hint::OldLine},
        {"forgetful, no marks, old line", Player::Forgetful, Hint::OldLine},
        {"both marks, old line", Player::BothMarks, Hint::OldLine},
        {"memory, no marks, names", Player::Memory, Hint::Names},
        {"marks, names", Player::Marks, Hint::Names},
        {"forgetful, no marks, names", Player::Forgetful, Hint::Names},
        {"both marks, names", Player::BothMarks, Hint::Names},
    };
    for (const Row& row : rows) {
        std::mt19937 dice(seed);  // every player meets the same throws
        std::vector<Try> results;
        for (int t = 0; t < tries; ++t)
            results.push_back(Explorer(map, row.player, row.hint, dice).run());
        report(row.name, std::move(results));
    }
    return 0;
}
