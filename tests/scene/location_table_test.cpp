/*
 * Checks the map of locations as a directed graph: each table row is a location, and each of its
 * bindings is a control leading to a target frame. The first tests pin the raw table, meaning row
 * order, control numbers and the two exits. Later ones rest on one of two derived views:
 * parentLocations() reads a tree out of the links that lead to a higher frame, and walkFrom()
 * searches the links breadth first for fewest clicks. Each test builds what it needs afresh from
 * locationTable(), so no test depends on another having run. Looking up a row by frame does rely
 * on the rows being consecutive and in order, which HoldsFrames98To348EachOnceInOrder establishes.
 */
#include "scene/location_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using scene::HeldFrame;
using scene::kFirstLocation;
using scene::kLastLocation;
using scene::locationTable;

// Both ends count, so 98..348 gives 251.
constexpr int kLocationCount = kLastLocation - kFirstLocation + 1;

bool isLocation(int frame) { return frame >= kFirstLocation && frame <= kLastLocation; }

// The row is found by position, not by search: frame 98 is index 0 and 348 is index 250. Callers
// filter with isLocation() first when a frame comes from a binding, since the exits lead to frames
// 1 and 349, which have no row.
const HeldFrame& location(int frame) { return locationTable().at(static_cast<std::size_t>(frame - kFirstLocation)); }

// Repeated targets collapse into one and come out in ascending order. Targets outside the map are
// kept, so the size can be compared directly with the number of bindings.
std::set<int> distinctTargets(const HeldFrame& row)
{
    std::set<int> targets;
    for (const auto& b : row.bindings)
        targets.insert(b.target);
    return targets;
}

// Locations of each kind.
struct KindTally {
    int sideViews = 0, passages = 0, junctions = 0;

    void add(const HeldFrame& row)
    {
        // There is no default branch, so a row of some other kind would be counted nowhere and the
        // totals would fall short of the number of rows added.
        switch (scene::locationKind(row)) {
        case scene::LocationKind::SideView:
            ++sideViews;
            break;
        case scene::LocationKind::Passage:
            ++passages;
            break;
        case scene::LocationKind::Junction:
            ++junctions;
            break;
        }
    }
};

// Both ends are included, so range(650, 650) holds one number. `last` must not be below `first -
// 1`, or the size would wrap round to a huge value.
std::vector<int> range(int first, int last)
{
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// A location's parent is the one location of its own wing (99..261 or 262..348) with a lower
// frame that leads to it; the wings' first locations hang off 98.
std::map<int, int> parentLocations()
{
    // Location 98 falls into wing 1 here, so it can count as the parent of first-wing locations.
    // The comparison also keeps links between wings out: 247 leads to the higher frame 262, yet is
    // not taken for its parent.
    const auto wing = [](int frame) { return frame >= 262 ? 2 : 1; };
    // A set, so that several controls from one location to the same target count as one entrant,
    // as with the three from 186 to 193.
    std::map<int, std::set<int>> entrants;
    for (const auto& row : locationTable()) {
        for (const auto& b : row.bindings) {
            if (isLocation(b.target) && wing(row.frame) == wing(b.target) && row.frame < b.target) {
                entrants[b.target].insert(row.frame);
            }
        }
    }
    // 98 is the root and gets no entry, so callers must stop there or use find() or count(). 262
    // is seeded because its link from 98 crosses the wings and would not be collected above.
    std::map<int, int> parent{{99, 98}, {262, 98}};
    for (int frame = 100; frame <= kLastLocation; ++frame) {
        if (frame == 262)
            continue;
        // The failure is recorded without ending the test, and the frame stays out of the map; a
        // later parent.at() on it throws. A frame nobody enters gets an empty set from operator[],
        // so it is reported as having 0 parents.
        if (entrants[frame].size() != 1) {
            ADD_FAILURE() << "location " << frame << " has " << entrants[frame].size() << " parents";
            continue;
        }
        parent[frame] = *entrants[frame].begin();
    }
    return parent;
}

int controlNumber(std::string_view control)
{  // q7_btn -> 7
    // stoi stops at the underscore, so the suffix needs no trimming. Comparing numbers matters
    // because as text "q99_btn" would sort after "q1003_btn".
    return std::stoi(std::string(control.substr(1)));
}

// Shortest ways from one location over the map's controls. Ways are counted per control, so two
// controls to the same frame make two ways.
struct Walk {
    std::map<int, int> clicks;                                 // location -> fewest clicks
    std::map<int, long> ways;                                  // location -> number of shortest ways
    std::map<int, std::pair<int, std::string_view>> cameFrom;  // location -> (location, control)
};

// Breadth-first search: the queue hands out locations in order of clicks, so the first time a
// location is seen is by a shortest way. `start` must be a location. It gets no cameFrom entry,
// which is where tracing a way back has to stop.
Walk walkFrom(int start, std::string_view skippedControl = {})
{
    Walk walk;
    walk.clicks[start] = 0;
    walk.ways[start] = 1;
    std::queue<int> queue;
    queue.push(start);
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop();
        for (const auto& b : location(from).bindings) {
            // The exits are dropped here because location() has no row for them once they came off
            // the queue.
            if (!isLocation(b.target) || b.control == skippedControl)
                continue;
            const auto known = walk.clicks.find(b.target);
            if (known == walk.clicks.end()) {
                walk.clicks[b.target] = walk.clicks[from] + 1;
                walk.ways[b.target] = walk.ways[from];
                walk.cameFrom[b.target] = {from, b.control};
                queue.push(b.target);
            } else if (known->second == walk.clicks[from] + 1) {
                // Another equally short way in adds its count. This works because every location
                // one click nearer leaves the queue before the target does, so the target's count
                // is complete when it is passed on. If 186 is reached in w ways and 193 is first
                // reached from it, its three controls give 193 3w ways. cameFrom keeps the first
                // control found, and links back to nearer locations match neither branch.
                walk.ways[b.target] += walk.ways[from];
            }
        }
    }
    return walk;
}

TEST(LocationTable, HoldsFrames98To348EachOnceInOrder)
{
    std::vector<int> frames;
    for (const auto& row : locationTable())
        frames.push_back(row.frame);
    // Comparing whole vectors catches a gap, a repeat and a swapped row alike.
    EXPECT_EQ(frames, range(kFirstLocation, kLastLocation));
}

TEST(LocationTable, Has508DistinctControlsWithTheMapsNumbers)
{
    std::vector<std::string> names;
    for (const auto& row : locationTable()) {
        EXPECT_FALSE(row.bindings.empty()) << "location " << row.frame;
        for (const auto& b : row.bindings)
            names.emplace_back(b.control);
    }
    EXPECT_EQ(names.size(), 508u);

    std::vector<int> numbers;
    // Inclusive runs of control numbers, leaving out 93, 334 and 496 among others. Their lengths
    // are 91, 240, 161, 7, 4, 1, 1 and 3, which add up to 508.
    for (const auto& r :
         {std::pair{2, 92}, {94, 333}, {335, 495}, {497, 503}, {600, 603}, {650, 650}, {1000, 1000}, {1002, 1004}}) {
        for (int n : range(r.first, r.second))
            numbers.push_back(n);
    }
    std::vector<std::string> expected;
    for (int n : numbers)
        expected.push_back("q" + std::to_string(n) + "_btn");

    // Both lists are sorted as text, so the table's order does not matter to the comparison, and
    // repeated names end up side by side, as adjacent_find needs.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    const auto repeated = std::adjacent_find(names.begin(), names.end());
    // The message is evaluated only when the check fails, so `repeated` is not dereferenced when
    // it is end().
    EXPECT_TRUE(repeated == names.end()) << "bound twice: " << *repeated;
    EXPECT_EQ(names, expected);
}

TEST(LocationTable, EveryControlGoesToALocationAndPlaysBarTheTwoWaysOut)
{
    for (const auto& row : locationTable()) {
        for (const auto& b : row.bindings) {
            EXPECT_EQ(b.goTo, scene::GoTo::Play) << b.control;
            // This loop alone would pass if an exit were absent; the test of the control names is
            // what shows that q2_btn and q650_btn exist.
            if (b.control == "q2_btn") {
                EXPECT_EQ(row.frame, 98);
                EXPECT_EQ(b.target, 1);
            } else if (b.control == "q650_btn") {
                EXPECT_EQ(row.frame, 348);
                EXPECT_EQ(b.target, 349);
            } else {
                EXPECT_TRUE(isLocation(b.target)) << b.control << " on " << row.frame << " -> " << b.target;
                EXPECT_NE(b.target, row.frame) << b.control << " leads to its own location";
            }
        }
    }
}

TEST(LocationTable, KindsOfLocationAndTheLargestJunction)
{
    KindTally kinds;
    std::size_t most = 0;
    std::vector<int> withMost;
    for (const auto& row : locationTable()) {
        kinds.add(row);
        // A new record empties the list, and the check after it then adds the record holder itself
        // as well as later ties. Sizes 2, 5, 5 would leave the two rows with 5.
        if (row.bindings.size() > most) {
            most = row.bindings.size();
            withMost.clear();
        }
        if (row.bindings.size() == most)
            withMost.push_back(row.frame);
    }
    // 132 + 56 + 63 = 251, so each location is counted under one of the three kinds.
    EXPECT_EQ(kinds.sideViews, 132);
    EXPECT_EQ(kinds.passages, 56);
    EXPECT_EQ(kinds.junctions, 63);
    EXPECT_EQ(most, 9u);
    EXPECT_EQ(withMost, std::vector<int>{227});
}

// The descendants of each location fill the frames right after it, one branch after the other.
TEST(LocationTable, EachLocationsDescendantsFollowItWithoutAGap)
{
    const auto parent = parentLocations();
    std::map<int, int> descendants;  // location -> how many locations descend from it
    // Running downwards matters: a parent has a lower frame than its children, so a location's own
    // count is complete before it is passed up. 98 is left out because it has no parent to look
    // up.
    for (int frame = kLastLocation; frame > kFirstLocation; --frame)
        descendants[parent.at(frame)] += descendants[frame] + 1;
    for (int frame = kFirstLocation; frame <= kLastLocation; ++frame) {
        for (int below = frame + 1; below <= frame + descendants[frame]; ++below) {
            int up = below;
            // Climbs from parent to parent until it reaches `frame` or passes below it, which
            // means another branch. It ends because parents have lower frames. As the span is as
            // long as the number of descendants, finding only descendants inside it also means
            // none lies outside.
            while (up > frame && parent.count(up))
                up = parent.at(up);
            EXPECT_EQ(up, frame) << below << " lies in the frames of " << frame << "'s branch but descends from "
                                 << "elsewhere";
        }
    }
    EXPECT_EQ(descendants[kFirstLocation], kLocationCount - 1);
}

// Every location leads back to its parent, and every link between a location and its parent is
// walked both ways; the one exception is 128, whose only control leads past its parent 127.
TEST(LocationTable, EveryLinkToAParentLeadsBothWaysSave128s)
{
    const auto parent = parentLocations();
    const auto leads = [](int from, int to) {
        const auto& bindings = location(from).bindings;
        return std::any_of(bindings.begin(), bindings.end(), [to](const scene::Binding& b) { return b.target == to; });
    };
    for (const auto& [child, up] : parent) {
        if (child == 128) {
            EXPECT_FALSE(leads(128, 127)) << "128 leads back to its parent";
            EXPECT_TRUE(leads(128, parent.at(127))) << "128 should lead to its parent's parent";
            EXPECT_TRUE(leads(127, 128));
            continue;
        }
        EXPECT_TRUE(leads(child, up)) << child << " does not lead back to its parent " << up;
        EXPECT_TRUE(leads(up, child)) << up << " does not lead to " << child;
    }
}

// A side view only leads back to where it is entered from (but 128, which leads further back).
TEST(LocationTable, ASideViewLeadsOnlyBackToItsParent)
{
    const auto parent = parentLocations();
    for (const auto& row : locationTable()) {
        if (scene::locationKind(row) != scene::LocationKind::SideView || row.frame == 128)
            continue;
        // begin() is the lowest target and needs a row with at least one binding, which the test
        // of the control names checks.
        EXPECT_EQ(*distinctTargets(row).begin(), parent.at(row.frame)) << "side view " << row.frame;
    }
}

TEST(LocationTable, OnlyLocation186HasControlsSharingATarget)
{
    for (const auto& row : locationTable()) {
        if (row.frame == 186)
            continue;
        EXPECT_EQ(distinctTargets(row).size(), row.bindings.size()) << "location " << row.frame;
    }
    std::vector<std::string_view> to193;
    for (const auto& b : location(186).bindings) {
        if (b.target == 193)
            to193.push_back(b.control);
    }
    // The order is that of the bindings in the row, not of the numbers, so reordering them in the
    // table fails here.
    EXPECT_EQ(to193, (std::vector<std::string_view>{"q183_btn", "q182_btn", "q184_btn"}));
}

TEST(LocationTable, ControlsLeadWhereTheMapSays)
{
    const struct {
        int frame;
        std::string_view control;
        int target;
    } cases[] = {
        {128, "q64_btn", 126},  {242, "q294_btn", 243}, {242, "q295_btn", 244}, {327, "q462_btn", 328},
        {327, "q463_btn", 326}, {247, "q303_btn", 262}, {262, "q1000_btn", 98}, {304, "q416_btn", 192},
        {98, "q8_btn", 99},     {99, "q10_btn", 98},
    };
    for (const auto& c : cases) {
        const auto& bindings = location(c.frame).bindings;
        const auto found = std::find_if(bindings.begin(), bindings.end(),
                                        [&](const scene::Binding& b) { return b.control == c.control; });
        // Fatal on purpose of the next line, which dereferences `found`; a control that is absent
        // therefore ends the test before the remaining cases.
        ASSERT_NE(found, bindings.end()) << c.control << " not on " << c.frame;
        EXPECT_EQ(found->target, c.target) << c.control << " on " << c.frame;
    }
    EXPECT_EQ(location(128).bindings.size(), 1u) << "q64_btn is the only control of 128";
}

// The back control leads to the parent location; 128 has none.
TEST(LocationTable, BackControlIsTheHighestNumberedSaveOnEightLocations)
{
    const auto parent = parentLocations();
    std::vector<int> exceptions;
    for (const auto& row : locationTable()) {
        // 98 has no parent to look up, and with a single control there is nothing to compare,
        // which also leaves out 128.
        if (row.frame == kFirstLocation || row.bindings.size() < 2)
            continue;
        const auto highest =
            std::max_element(row.bindings.begin(), row.bindings.end(), [](const auto& a, const auto& b) {
                return controlNumber(a.control) < controlNumber(b.control);
            });
        if (highest->target != parent.at(row.frame))
            exceptions.push_back(row.frame);
    }
    // On 299 the highest is q1002_btn, which leads across to 192, and on 348 it is q650_btn, the
    // exit. 192 is not listed although its q1003_btn leads to 299, because q1004_btn is higher
    // still and leads back.
    EXPECT_EQ(exceptions, (std::vector<int>{102, 104, 135, 299, 315, 333, 344, 348}));
}

TEST(LocationTable, ExactlyFiveCrossLinks)
{
    const auto parent = parentLocations();
    // Uses find() because 98 is asked about too and has no entry; it then simply has no parent.
    const auto isParentOf = [&](int p, int child) {
        const auto found = parent.find(child);
        return found != parent.end() && found->second == p;
    };
    using Link = std::tuple<int, std::string_view, int>;  // from, control, to
    std::vector<Link> crossLinks;
    for (const auto& row : locationTable()) {
        for (const auto& b : row.bindings) {
            if (!isLocation(b.target))
                continue;
            // A link is a cross link when neither end is the parent of the other. 128 to 126
            // qualifies because 126 is the parent of 127, one step further up.
            if (!isParentOf(row.frame, b.target) && !isParentOf(b.target, row.frame))
                crossLinks.emplace_back(row.frame, b.control, b.target);
        }
    }
    // Listed in table order. The five controls join four pairs of locations, since 192 and 299
    // lead to each other while the other three run one way.
    EXPECT_EQ(crossLinks, (std::vector<Link>{{128, "q64_btn", 126},
                                             {192, "q1003_btn", 299},
                                             {247, "q303_btn", 262},
                                             {299, "q1002_btn", 192},
                                             {304, "q416_btn", 192}}));
}

TEST(LocationTable, EveryLocationIsReachableAnd261IsFarthest)
{
    const Walk walk = walkFrom(kFirstLocation);
    // The start has an entry with 0 clicks, so reaching everything gives 251 entries, not 250.
    EXPECT_EQ(walk.clicks.size(), static_cast<std::size_t>(kLocationCount));
    int farthest = 0;
    std::vector<int> atFarthest;
    for (const auto& [frame, clicks] : walk.clicks) {
        if (clicks > farthest) {
            farthest = clicks;
            atFarthest.clear();
        }
        if (clicks == farthest)
            atFarthest.push_back(frame);
    }
    EXPECT_EQ(farthest, 27);
    EXPECT_EQ(atFarthest, std::vector<int>{261});
}

TEST(LocationTable, TheOneShortestWayTo348TakesTheSecondWing)
{
    const Walk walk = walkFrom(kFirstLocation);
    EXPECT_EQ(walk.clicks.at(kLastLocation), 23);
    // With one shortest way, the route traced below is the only one possible; with ties it would
    // depend on the order of the bindings.
    EXPECT_EQ(walk.ways.at(kLastLocation), 1);

    std::vector<std::string_view> way;
    // Follows cameFrom from the end back to the start, putting each control in front so that the
    // route reads forwards. It makes 23 steps, one for each click.
    for (int at = kLastLocation; at != kFirstLocation; at = walk.cameFrom.at(at).first) {
        way.insert(way.begin(), walk.cameFrom.at(at).second);
    }
    const std::vector<std::string_view> expected{"q7_btn",   "q332_btn", "q338_btn", "q349_btn", "q359_btn", "q361_btn",
                                                 "q369_btn", "q397_btn", "q403_btn", "q406_btn", "q415_btn", "q418_btn",
                                                 "q429_btn", "q438_btn", "q444_btn", "q453_btn", "q457_btn", "q460_btn",
                                                 "q469_btn", "q600_btn", "q476_btn", "q485_btn", "q499_btn"};
    EXPECT_EQ(way, expected);

    // Without q7_btn the way is 15 clicks longer. From the first wing, the cross links into the
    // second are q303_btn to 262 and q1003_btn to 299.
    EXPECT_EQ(walkFrom(kFirstLocation, "q7_btn").clicks.at(kLastLocation), 38) << "through the first wing";
}

TEST(LocationTable, SixteenAdvertLocations)
{
    std::vector<int> adverts;
    KindTally kinds;
    for (const auto& row : locationTable()) {
        if (!row.advert)
            continue;
        adverts.push_back(row.frame);
        kinds.add(row);
    }
    EXPECT_EQ(adverts,
              (std::vector<int>{98, 111, 129, 147, 162, 178, 199, 215, 232, 249, 268, 285, 305, 320, 335, 347}));
    // Starts at 1 because each advert is compared with the one before. Both bounds are met
    // exactly: 335 to 347 is 12 frames, and 178 to 199 is 21.
    for (std::size_t i = 1; i < adverts.size(); ++i) {
        EXPECT_GE(adverts[i] - adverts[i - 1], 12) << adverts[i - 1] << " and " << adverts[i];
        EXPECT_LE(adverts[i] - adverts[i - 1], 21) << adverts[i - 1] << " and " << adverts[i];
    }
    EXPECT_EQ(kinds.sideViews, 8);
    EXPECT_EQ(kinds.passages, 4);
    EXPECT_EQ(kinds.junctions, 4);
}

}  // namespace
