/*
 * Draws the props as small animated symbols and decides where each one stands. propSymbol picks a
 * drawing and a colour by the row's number and runs the drawing on a PropPainter, which collects
 * placements in painting order, earlier ones lying beneath later ones. A drawing says only where a
 * part rests and where it goes; the painter cuts the movement into frame spans that suit the
 * prop's length. planProps deals the rows out to story screens, cabinet and locations, and
 * propClip places a row's symbol by its class name.
 */
#include "prop_art.h"

#include "colour.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace art {

using artwork::GradientDirection;
using artwork::Look;
using artwork::Placement;
using artwork::Rect;
using artwork::Shape;

namespace {

constexpr int kFramesWithoutEnd = 24;  // one second at 24 ticks a second
constexpr int kLeastFrames = 2;        // an idle frame and at least one more
constexpr int kHalfSwing = 6;          // frames of one stroke of a movement back and forth
constexpr int kMostStrokes = 3;        // a long animation moves more slowly, not more often
constexpr double kObjectHeight = 112;  // the object stands above its plinth
// The strip along the bottom of the prop's box, which is also the prop's button.
constexpr Rect kPlinth{0, kPropHeight - kTargetSize, kPropWidth, kTargetSize};
constexpr std::uint32_t kPlinthWood = 0x3a2412;

// The order matters: a row's number picks the index here, and kDrawings must list its functions in
// the same order.
constexpr std::array<std::string_view, 16> kPropNames = {"Vase", "Clock", "Lamp",  "Candle", "Book",   "Jar",
                                                         "Bell", "Mask",  "Globe", "Skull",  "Kettle", "Mirror",
                                                         "Doll", "Chest", "Urn",   "Fan"};
constexpr std::array<std::uint32_t, 5> kPropColours = {0x9a6a3a, 0x4f7e4a, 0x7a5a9b, 0x3f7f86, 0x9b3f4a};

// Drawing one prop: its pictures at rest (frame 1 only) and moving (frames 2 to the last), and
// those that stay the same on every frame.
class PropPainter {
public:
    PropPainter(int frames, std::uint32_t colour) : frames_(frames), colour_(colour) {}

    std::uint32_t colour() const { return colour_; }
    // Open to change, so that propSymbol can put the shadow in before the drawing runs and take
    // the whole list out afterwards.
    std::vector<Placement>& placements() { return out_; }

    void still(const Rect& r, Look look) { out_.push_back(picture({1, frames_}, r, std::move(look))); }
    // A polygon or a line given by its points in the prop's box.
    void still(const std::vector<Vec>& points, Look look)
    {
        // A line keeps its shape; any other look becomes a polygon, so drawings can pass plain()
        // or blend() without naming one.
        if (look.shape != Shape::Line)
            look.shape = Shape::Polygon;
        Outline drawn = outline(points, std::move(look));
        out_.push_back(picture({1, frames_}, drawn.rect, std::move(drawn.look)));
    }

    // A part that rests at `rest` on the idle frame and, while the prop plays, moves to `away`
    // and back, ending away from its rest (so that the end frame never looks like the idle
    // one). Its first stroke starts from the idle frame.
    void moving(const Rect& rest, const Rect& away, const Look& look, double restAlpha = 1, double awayAlpha = 1)
    {
        // The count must be odd for the last stroke to end at `away`. With 24 frames, 23 / 6 gives
        // 3 strokes; with 13 frames, 12 / 6 gives 2, which drops to 1.
        int strokes = std::clamp((frames_ - 1) / kHalfSwing, 1, kMostStrokes);
        if (strokes % 2 == 0)
            --strokes;
        int first = 1;
        for (int k = 0; k < strokes; ++k) {
            // The last stroke takes the frames left over by the division: 20 frames in 3 strokes
            // run 1-6, 7-12 and 13-20.
            const int last = k + 1 == strokes ? frames_ : first + frames_ / strokes - 1;
            const bool out = k % 2 == 0;
            out_.push_back(tweenPicture({first, last}, out ? rest : away, out ? away : rest,
                                        out ? restAlpha : awayAlpha, out ? awayAlpha : restAlpha, look));
            first = last + 1;
        }
    }
    // A part that, while the prop plays, runs once from `from` to `to` and starts again, as
    // steam rising or a glint passing; at rest it is not there.
    void passing(const Rect& from, const Rect& to, const Look& look, double alphaFrom, double alphaTo)
    {
        const int playing = frames_ - 1;
        // A run lasts at least 18 frames when there are two of them. With 24 frames, 23 / 18 gives
        // one run, 2-24; with 37 frames, 36 / 18 gives two, 2-19 and 20-37.
        const int runs = std::clamp(playing / (3 * kHalfSwing), 1, kMostStrokes - 1);
        int first = 2;
        for (int k = 0; k < runs; ++k) {
            const int last = k + 1 == runs ? frames_ : first + playing / runs - 1;
            out_.push_back(tweenPicture({first, last}, from, to, alphaFrom, alphaTo, look));
            first = last + 1;
        }
    }

private:
    // One frame of a movement shows where it is going; a longer span runs there.
    static Placement tweenPicture(Span span, const Rect& from, const Rect& to, double a0, double a1, const Look& look)
    {
        // A part whose two boxes are equal, such as the skull's eyes, also counts as still: it
        // drops its target box but keeps both alphas, so it can fade in place.
        const bool still = span.first == span.last || from == to;
        Placement p = tween(span, span.first == span.last ? to : from, to, span.first == span.last ? a1 : a0, a1, look);
        if (still)
            p.to.reset();
        return p;
    }

    int frames_;
    std::uint32_t colour_;
    std::vector<Placement> out_;
};

Look oval(std::uint32_t fill) { return plain(fill, Shape::Ellipse); }

// Each object within its box: 144 wide, standing on y = 112.
void vase(PropPainter& p)
{
    // The points are fractions of the part's box, so the outline stretches with whatever box it is
    // given.
    const Look body = polygonLook(
        {{0.3, 0}, {0.7, 0}, {0.62, 0.15}, {0.95, 0.5}, {0.75, 1}, {0.25, 1}, {0.05, 0.5}, {0.38, 0.15}}, p.colour());
    Look shaded = body;
    shaded.gradient = artwork::Gradient{darker(p.colour(), 0.45), GradientDirection::Right};
    // The foot stays on y = 112 while the vase leans, as 16 + 96 and 14 + 98 both make 112. The
    // rim shifts by the same 8 across and 2 up to stay on the neck.
    p.moving({37, 16, 70, 96}, {45, 14, 70, 98}, shaded);
    p.moving({47, 8, 50, 14}, {55, 6, 50, 14}, oval(lighter(p.colour(), 0.3)));
}

void clock(PropPainter& p)
{
    p.still(Rect{42, 0, 60, 112}, blend(0x6a4424, 0x3a2414, GradientDirection::Right));
    p.still(Rect{48, 6, 48, 48}, oval(0xeee4c8));
    p.still(std::vector<Vec>{{72, 30}, {72, 12}}, lineLook({}, 3, 0x202020));
    p.still(Rect{54, 62, 36, 44}, plain(0x1a100a));
    // The pendulum swings from 66 to 76, inside the dark window that spans 54 to 90, and has to be
    // drawn after it.
    p.moving({66, 90, 12, 12}, {76, 88, 12, 12}, oval(0xd8b040));
    p.moving({60, 30, 12, 3}, {72, 30, 12, 3}, plain(0x202020));
}

void lamp(PropPainter& p)
{
    // The glow comes first so that it lies behind the stand and shade. It grows around x = 72,
    // since 32 + 40 and 12 + 60 are both 72.
    p.moving({32, 0, 80, 80}, {12, 0, 120, 108}, oval(0xffe090), 0.15, 0.5);
    p.still(Rect{68, 50, 8, 52}, plain(0x8a7040));
    p.still(Rect{44, 100, 56, 12}, plain(0x6a5030, Shape::RoundRect));
    p.still(std::vector<Vec>{{52, 12}, {92, 12}, {108, 52}, {36, 52}}, blend(p.colour(), darker(p.colour(), 0.4)));
}

void candle(PropPainter& p)
{
    p.moving({42, 6, 60, 60}, {32, 0, 80, 76}, oval(0xffd070), 0.2, 0.45);
    p.still(Rect{60, 46, 24, 58}, blend(0xf4ecd8, 0xb8ac90, GradientDirection::Right));
    p.still(Rect{40, 100, 64, 12}, oval(0x8a7a50));
    // The flame grows taller and thinner from a fixed base: 24 + 24 and 16 + 32 both end at y =
    // 48, just below the candle's top at 46.
    p.moving({64, 24, 16, 24}, {66, 16, 12, 32}, oval(0xffa030));
}

void book(PropPainter& p)
{
    p.still(std::vector<Vec>{{20, 104}, {124, 104}, {112, 112}, {32, 112}}, plain(0x4a3420));
    p.still(Rect{24, 40, 96, 64}, plain(0xe8dcc0));
    // The cover opens by narrowing from 96 to 10 with its left edge fixed at 24, baring the pages
    // drawn before it.
    p.moving({24, 40, 96, 64}, {24, 40, 10, 64}, blend(p.colour(), darker(p.colour(), 0.5), GradientDirection::Right));
    p.moving({70, 48, 4, 48}, {40, 48, 4, 48}, plain(0x8a7a60));
}

void jar(PropPainter& p)
{
    p.still(Rect{36, 30, 72, 82},
            blend(mix(p.colour(), 0x80c0c0, 0.5), darker(p.colour(), 0.3), GradientDirection::Right, Shape::RoundRect));
    p.still(Rect{48, 50, 20, 40}, plain(lighter(p.colour(), 0.4), Shape::RoundRect));
    // At rest the lid reaches down to 32, overlapping the jar's top at 30 so that no gap shows; it
    // then lifts by 18.
    p.moving({40, 18, 64, 14}, {40, 0, 64, 14}, plain(0x6a5030, Shape::RoundRect));
}

void bell(PropPainter& p)
{
    p.still(std::vector<Vec>{{72, 0}, {72, 14}}, lineLook({}, 4, 0x5a4a30));
    // The clapper goes in before the body, which hides its upper part, and it swings left while
    // the body swings right.
    p.moving({64, 92, 16, 16}, {50, 90, 16, 16}, oval(0x4a3a20));
    const Look body = polygonLook({{0.35, 0}, {0.65, 0}, {0.8, 0.6}, {1, 1}, {0, 1}, {0.2, 0.6}}, 0xc8a040);
    Look shaded = body;
    shaded.gradient = artwork::Gradient{0x7a6020, GradientDirection::Right};
    p.moving({32, 12, 80, 86}, {44, 10, 80, 86}, shaded);
}

void mask(PropPainter& p)
{
    const Look face =
        polygonLook({{0.1, 0}, {0.9, 0}, {1, 0.4}, {0.75, 1}, {0.25, 1}, {0, 0.4}}, lighter(p.colour(), 0.4));
    p.moving({30, 14, 84, 92}, {30, 8, 84, 92}, face);
    // The eyes rise by 6 together with the face, and brighten from almost nothing as they go.
    for (const double x : {46.0, 80.0})
        p.moving({x, 40, 18, 12}, {x, 34, 18, 12}, oval(0xff4030), 0.1, 1);
}

void globe(PropPainter& p)
{
    p.still(std::vector<Vec>{{72, 84}, {72, 104}}, lineLook({}, 6, 0x6a5030));
    p.still(Rect{44, 100, 56, 12}, plain(0x6a5030, Shape::RoundRect));
    p.still(Rect{28, 0, 88, 88}, blend(0x3a7ab0, 0x1a3a60, GradientDirection::Right, Shape::Ellipse));
    // The land drifts across the ball from 36 to 80, and its right edge stops at 108, short of the
    // ball's at 116. Frame 1 shows the ball bare.
    p.passing({36, 24, 28, 30}, {80, 24, 28, 30}, polygonLook({{0.2, 0}, {1, 0.2}, {0.7, 1}, {0, 0.7}}, 0x5a9a4a), 0.2,
              1);
}

void skull(PropPainter& p)
{
    // The jaw is drawn before the head, which covers its top at rest; dropping by 12 takes it
    // clear of the head's lower edge at y = 80.
    p.moving({48, 72, 48, 22}, {48, 84, 48, 22}, plain(0xd8d0b8, Shape::RoundRect));
    p.still(Rect{34, 8, 76, 72}, blend(0xeee6d0, 0xb0a890, GradientDirection::Right, Shape::Ellipse));
    for (const double x : {46.0, 78.0})
        p.still(Rect{x, 34, 20, 20}, oval(0x201810));
    // The glow stays put in its socket and only fades in, so at rest the sockets look empty.
    for (const double x : {50.0, 82.0})
        p.moving({x, 38, 12, 12}, {x, 38, 12, 12}, oval(0xff5030), 0, 1);
}

void kettle(PropPainter& p)
{
    // Both puffs start at the spout's tip and are drawn before it, so the steam seems to come from
    // behind. They swell as they fade to nothing.
    p.passing({106, 34, 20, 20}, {104, 0, 36, 36}, oval(0xe8e8e8), 0.8, 0);
    p.passing({100, 40, 16, 16}, {84, 4, 30, 30}, oval(0xd8d8d8), 0.6, 0);
    p.still(std::vector<Vec>{{96, 76}, {124, 48}, {128, 54}, {104, 92}}, plain(darker(p.colour(), 0.2)));
    p.still(Rect{24, 52, 88, 60},
            blend(lighter(p.colour(), 0.2), darker(p.colour(), 0.4), GradientDirection::Right, Shape::Ellipse));
    p.still(Rect{56, 42, 24, 14}, plain(0x3a3a3a, Shape::RoundRect));
}

void mirror(PropPainter& p)
{
    p.still(Rect{28, 0, 88, 112}, oval(0xb08a30));
    p.still(Rect{36, 8, 72, 96}, blend(0xa8c0cc, 0x506070, GradientDirection::Right, Shape::Ellipse));
    // The glint is drawn last, over the glass, and fades from 0.9 to 0.1 on its way across.
    p.passing({30, 20, 16, 70}, {92, 20, 16, 70}, polygonLook({{0.5, 0}, {1, 0}, {0.5, 1}, {0, 1}}, 0xffffff), 0.9,
              0.1);
}

void doll(PropPainter& p)
{
    p.still(std::vector<Vec>{{56, 44}, {88, 44}, {108, 112}, {36, 112}}, blend(p.colour(), darker(p.colour(), 0.4)));
    p.moving({50, 0, 44, 46}, {56, 4, 44, 46}, oval(0xf0d8c0));
    // The eyes follow the nodding head and shrink from 8 high to 2, so the doll seems to close
    // them.
    for (const double x : {60.0, 76.0})
        p.moving({x, 18, 8, 8}, {x + 6, 24, 8, 2}, oval(0x201810));
}

void chest(PropPainter& p)
{
    // The light is invisible at rest and lies behind the box and the lid, so it shows only around
    // them as the lid rises.
    p.moving({44, 30, 56, 40}, {24, 4, 96, 64}, oval(0xffd040), 0, 0.6);
    p.still(Rect{20, 56, 104, 56}, blend(0x7a4a20, 0x4a2a10, GradientDirection::Right));
    p.still(Rect{66, 62, 12, 16}, plain(0xc8a040));
    // The closed lid ends at y = 58, 2 below the top of the box, which hides the seam.
    p.moving({20, 38, 104, 20}, {20, 8, 104, 20},
             blend(0x8a5a2a, 0x5a3416, GradientDirection::Right, Shape::RoundRect));
}

void urn(PropPainter& p)
{
    // Added before the body, so that the wisp seems to rise out of the urn rather than across its
    // front.
    p.passing({56, 16, 32, 32}, {44, 0, 56, 40}, oval(0xc8d8e8), 0.7, 0);
    p.still(std::vector<Vec>{{52, 10}, {92, 10}, {84, 24}, {112, 60}, {92, 112}, {52, 112}, {32, 60}, {60, 24}},
            blend(lighter(p.colour(), 0.1), darker(p.colour(), 0.45), GradientDirection::Right));
    for (const double x : {20.0, 108.0})
        p.still(Rect{x, 40, 16, 28}, oval(darker(p.colour(), 0.3)));
}

void fan(PropPainter& p)
{
    p.still(std::vector<Vec>{{72, 112}, {72, 84}}, lineLook({}, 6, 0x4a3420));
    const Look blades = polygonLook({{0.5, 1}, {0, 0.35}, {0.15, 0.1}, {0.5, 0}, {0.85, 0.1}, {1, 0.35}}, p.colour());
    Look shaded = blades;
    shaded.gradient = artwork::Gradient{lighter(p.colour(), 0.4), GradientDirection::Down};
    // Unfolding is only a wider box: 32 becomes 128 around x = 72, and the point where the blades
    // meet stays at (72, 100).
    p.moving({56, 16, 32, 84}, {8, 16, 128, 84}, shaded);
}

using Drawing = void (*)(PropPainter&);
// Indexed like kPropNames. A name added there without a drawing here still compiles, but leaves a
// null pointer for propSymbol to call.
constexpr std::array<Drawing, kPropNames.size()> kDrawings = {vase,  clock, lamp,   candle, book, jar,   bell, mask,
                                                              globe, skull, kettle, mirror, doll, chest, urn,  fan};

std::size_t kindOf(const props::PropRow& row) { return static_cast<std::size_t>(row.number) % kPropNames.size(); }

}  // namespace

// A row without an end gets 24 frames, and an end of 1 is raised to 2: passing starts on frame 2
// and would otherwise get a span that ends before it begins.
int propFrames(const props::PropRow& row) { return std::max(row.endFrame.value_or(kFramesWithoutEnd), kLeastFrames); }

std::string propName(const props::PropRow& row) { return std::string(kPropNames[kindOf(row)]); }

artwork::Symbol propSymbol(const props::PropRow& row)
{
    const int frames = propFrames(row);
    // Kinds repeat every 16 numbers and colours every 5, so props of one kind differ: 16 and 32
    // are both vases, with colours 1 and 2.
    const std::uint32_t colour = kPropColours[static_cast<std::size_t>(row.number) % kPropColours.size()];
    PropPainter painter(frames, colour);
    // a shadow under the object, then the object
    Placement shadow = picture({1, frames}, {16, kObjectHeight - 8, kPropWidth - 32, 16}, oval(0x000000));
    // Both ends are set alike so that the shadow does not fade during the animation.
    shadow.alphaFrom = shadow.alphaTo = 0.35;
    painter.placements().push_back(shadow);
    kDrawings[kindOf(row)](painter);

    artwork::Look plinth = polygonLook({{0.06, 0}, {0.94, 0}, {1, 1}, {0, 1}}, kPlinthWood);
    plinth.gradient = artwork::Gradient{0x24160a, GradientDirection::Down};
    plinth.ink = colour::kInk;
    plinth.label = propName(row);
    plinth.fontSize = 28;
    auto placements = std::move(painter.placements());
    // The button spans every frame, so the prop can be pressed while it plays as well as at rest.
    placements.push_back(button(props::buttonName(row.number), {1, frames}, kPlinth, std::move(plinth)));
    return makeSymbol(std::string(row.className), frames, std::move(placements));
}

artwork::Placement propClip(const props::PropRow& row, Span span, double x, double y)
{
    // The class name must be the one propSymbol gives its symbol, since that is how the clip finds
    // its drawing.
    return clip("prop" + std::to_string(row.number), std::string(row.className), span, {x, y, kPropWidth, kPropHeight});
}

artwork::Symbol cabinetSymbol(const props::PropRow& inside)
{
    const Span all{1, 1};
    // w is the cabinet without its open door, which takes the remaining kCabinetDoor on the right.
    const double w = kCabinetWidth - kCabinetDoor, h = kCabinetHeight;
    const double inner = (w - kPropWidth) / 2;
    return makeSymbol(kCabinetSymbol, 1,
                      {picture(all, {0, 16, w, h - 16}, blend(0x5a3a1e, 0x2e1c0c, GradientDirection::Right)),
                       picture(all, {0, 0, w, 20}, plain(0x6a4426)),
                       picture(all, {inner - 4, 28, kPropWidth + 8, h - 40}, blend(0x1a100a, 0x2a1a10)),
                       picture(all, {inner, 150, kPropWidth, 8}, plain(0x6a4426)),
                       polygon(all, {{w, 20}, {w + kCabinetDoor, 44}, {w + kCabinetDoor, h - 30}, {w, h - 6}},
                               blend(0x6a4426, 0x3a2414, GradientDirection::Right)),
                       picture(all, {w + 24, h / 2 - 8, 10, 16}, plain(0xc8a040, Shape::Ellipse)),
                       propClip(inside, all, inner, h - 12 - kPropHeight)});
}

PropPlan planProps(const std::vector<props::PropRow>& table, const std::vector<scene::HeldFrame>& locations,
                   int cabinetLocation, const std::vector<int>& storyScreens)
{
    // Leaves enough rows for the story screens and the cabinet, so the indexing below stays in
    // range and inCabinet is always set.
    if (table.size() < storyScreens.size() + 1)
        throw std::runtime_error("too few props to place");
    PropPlan plan;
    std::size_t next = 0;
    // With 3 screens and 10 rows, rows 0 to 2 go to the story, row 3 to the cabinet, and rows 4 to
    // 9 to the first six locations other than the cabinet's. The plan holds pointers into the
    // table, so the table must outlive it and not be resized.
    for (const int screen : storyScreens)
        plan.onStory[screen] = &table[next++];
    plan.inCabinet = &table[next++];
    for (const scene::HeldFrame& location : locations) {
        if (next == table.size())
            break;
        if (location.frame != cabinetLocation)
            plan.onLocation[location.frame] = &table[next++];
    }
    // Rows left over are an error, because a prop without a place could not be reached; locations
    // left without a prop are fine.
    if (next != table.size())
        throw std::runtime_error(std::to_string(table.size() - next) + " props have no place");
    return plan;
}

}  // namespace art
