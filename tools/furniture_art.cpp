/*
 * Picks at most two pieces of furniture for a place and appends the shapes that draw them to the
 * caller's placements. The place's word selects a row of pieces, its number turns their order, and
 * each piece is matched by anchor to a spot computed from the room. Spots too near a touch target
 * are passed over, and a used spot is removed before the next piece is tried. The drawing
 * functions share one Brush, which carries the output, the palette and the dice. Later shapes
 * cover earlier ones, so backgrounds have to be pushed before the details on them.
 */
#include "furniture_art.h"

#include "colour.h"
#include "exit_slots.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace art {

using artwork::GradientDirection;
using artwork::Placement;
using artwork::Rect;
using artwork::Shape;

namespace {

// The key that joins a piece in the furniture table to a spot of the room. Spots are searched by
// value, so the order here is free, but an anchor that spotsOf does not supply makes its pieces
// drop out silently.
enum class Anchor {
    FarCentre,  // the far wall, when no doorway is in it
    FarAbove,   // the far wall above its doorway
    LeftLow,    // a side wall where a low doorway could be
    RightLow,
    LeftHigh,  // a side wall where the high openings could be
    RightHigh,
    LeftSconce,  // a small patch of a side wall near its far corner
    RightSconce,
    FloorLeft,  // the near corners of the floor
    FloorRight,
    FloorFar,  // the floor before the far wall
    CeilingMiddle,
    CeilingCorner,  // where the left wall meets the ceiling, near the viewer
};

// An area of this room where one piece may be drawn. The list of spots shrinks as pieces use them
// up.
struct Spot {
    Anchor anchor;
    Quad quad;
};

// The corners of a quad in its own u, v coordinates, listed around the edge so that they form a
// simple outline.
const std::vector<Vec> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Corners run bottom left, bottom right, top right, top left, because y grows downward on the
// canvas while v grows upward. So v = 0 is the foot of the rect and v = 1 its top, the same way up
// as the wall pieces expect.
Quad rectQuad(const Rect& r)
{
    return {{Vec{r.x, r.y + r.h}, Vec{r.x + r.w, r.y + r.h}, Vec{r.x + r.w, r.y}, Vec{r.x, r.y}}};
}

// Moves each side inward by a fraction of the quad, not by pixels, so a border follows the slant
// of its surface. With u = 0.1 the middle 80% of the width is left; both fractions must stay below
// 0.5 or the sides cross.
Quad inset(const Quad& q, double u, double v)
{
    return {{q.at(u, v), q.at(1 - u, v), q.at(1 - u, 1 - v), q.at(u, 1 - v)}};
}

// Everything a piece of furniture is drawn with.
struct Brush {
    // Output, palette and dice are references to what drawFurniture was given, so a Brush must not
    // outlive that call.
    std::vector<Placement>& out;
    Span span;
    const Palette& p;
    Dice& dice;

    // Points are canvas positions here; fractions of a quad have to go through its at() first.
    void fill(const std::vector<Vec>& points, artwork::Look look)
    {
        out.push_back(polygon(span, points, std::move(look)));
    }
    void fill(const Quad& q, artwork::Look look) { fill(q.at(kWhole), std::move(look)); }
    void stroke(Vec a, Vec b, double width, std::uint32_t colour) { out.push_back(line(span, a, b, width, colour)); }
    // Takes the bounding box, not centre and radii. Both ends of the alpha are set to the same
    // value, so the oval keeps one opacity.
    void oval(const Rect& r, std::uint32_t colour, double alpha = 1)
    {
        Placement placed = picture(span, r, plain(colour, Shape::Ellipse));
        placed.alphaFrom = placed.alphaTo = alpha;
        out.push_back(placed);
    }
    // A translucent disc in the palette's light colour. Callers push it before the flame so that
    // the flame stays bright on top, except for the chandelier, whose discs are the lights
    // themselves.
    void glow(Vec centre, double radius, double alpha)
    {
        oval({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, p.light, alpha);
    }
};

// --- on walls ---

// A framed picture, hung in the upper part of its spot.
void painting(Brush& b, const Quad& spot)
{
    // The lowest 30% of the spot stays bare wall.
    const Quad q{{spot.at(0, 0.3), spot.at(1, 0.3), spot.at(1, 1), spot.at(0, 1)}};
    b.fill(q, blend(lighter(b.p.wood, 0.3), darker(b.p.wood, 0.2)));
    // What the inset leaves uncovered of the first fill is the frame.
    const Quad canvas = inset(q, 0.1, 0.1);
    const std::uint32_t sky = mix(b.p.accent, 0x203050, 0.5);
    b.fill(canvas, blend(lighter(sky, 0.2), darker(sky, 0.3)));
    if (b.dice.chance(0.5)) {  // a landscape: a hill under the sky
        b.fill(canvas.at({{0, 0}, {1, 0}, {1, 0.35}, {0.6, 0.55}, {0, 0.3}}), plain(mix(b.p.accent, 0x2a4a2a, 0.6)));
    } else {  // a portrait: head and shoulders
        b.fill(canvas.at({{0.15, 0}, {0.85, 0}, {0.75, 0.3}, {0.25, 0.3}}), plain(darker(b.p.accent, 0.5)));
        const Vec head = canvas.at(0.5, 0.55);
        // The head is sized from the canvas's upright bounding box, so it is not slanted with the
        // wall; only its centre follows the surface.
        const double r = canvas.bounds().w * 0.18;
        b.oval({head.x - r, head.y - r * 1.2, 2 * r, 2.4 * r}, 0xc8a888);
    }
}

// Fills the whole case first, then lays one polygon of books over it for each shelf. The wood left
// showing between the rows reads as the boards.
void bookcase(Brush& b, const Quad& q)
{
    b.fill(q, blend(b.p.wood, darker(b.p.wood, 0.4), GradientDirection::Right));
    const std::uint32_t shades[] = {b.p.accent, 0x6a2222, 0x22466a, 0x3a5a2a};
    for (int shelf = 0; shelf < 3; ++shelf) {
        // The rows start at v = 0.08, 0.38 and 0.68 and are 0.24 high, which leaves 0.06 of wood
        // between one row and the next.
        const double v0 = 0.08 + shelf * 0.3, v1 = v0 + 0.24;
        std::vector<Vec> books{{0.06, v0}, {0.94, v0}};
        // The outline begins with the row's foot from left to right, so the tops have to be walked
        // back from right to left, or the polygon would cross itself. Two points at one height
        // make a flat top, and the next book's height makes the step.
        for (double u = 0.94; u > 0.06; u -= 0.11) {
            const double top = v1 - b.dice.between(0, 0.07);  // books of different heights
            books.push_back({u, top});
            books.push_back({u - 0.11, top});
        }
        // One colour serves the whole row. The bound given to the dice must match the length of
        // shades.
        b.fill(q.at(books), plain(darker(shades[b.dice.below(4)], 0.15)));
    }
}

void sconce(Brush& b, const Quad& q)
{
    // The flame's foot: the oval below spans from 1.6 r above this point down to it.
    const Vec top = q.at(0.5, 0.6);
    // The minimum keeps the flame visible on a side wall that is seen at a narrow angle.
    const double r = std::max(8.0, q.bounds().w * 0.25);
    b.glow(top, r * 3, 0.18);
    b.oval({top.x - r / 2, top.y - r * 1.6, r, r * 1.6}, 0xffc850);
}

// Draws in layers: frame, night sky, moon, then the crossbars over the moon, and last the beam.
// The frame is a fixed 8 wide on each side, so the rect must be more than 16 in both directions.
void window(Brush& b, const Rect& r)
{
    b.fill(rectQuad(r), plain(darker(b.p.wood, 0.2)));
    const Rect glass{r.x + 8, r.y + 8, r.w - 16, r.h - 16};
    b.out.push_back(picture(b.span, glass, blend(0x1a2a4a, 0x0a1020)));
    const double m = glass.w * 0.22;
    b.oval({glass.x + glass.w * 0.62, glass.y + glass.h * 0.12, m, m}, 0xe8e8d0);
    b.stroke({glass.x + glass.w / 2, glass.y}, {glass.x + glass.w / 2, glass.y + glass.h}, 5, darker(b.p.wood, 0.2));
    b.stroke({glass.x, glass.y + glass.h / 2}, {glass.x + glass.w, glass.y + glass.h / 2}, 5, darker(b.p.wood, 0.2));
    // moonlight falls through it onto the floor
    Placement beam = polygon(b.span,
                             {{r.x, r.y + r.h},
                              {r.x + r.w, r.y + r.h},
                              {r.x + r.w * 1.8, r.y + r.h * 2.4},
                              {r.x - r.w * 0.8, r.y + r.h * 2.4}},
                             plain(0xb8c8e8));
    // Faint enough that the wall and floor show through. The beam starts at the window's foot and
    // widens to 2.6 times its width, well beyond the rect passed in.
    beam.alphaFrom = beam.alphaTo = 0.08;
    b.out.push_back(beam);
}

void fireplace(Brush& b, const Rect& r)
{
    // The hearth takes the middle 70% of the width and the lower 55% of the height, so its foot is
    // the foot of the rect.
    const Rect hearth{r.x + r.w * 0.15, r.y + r.h * 0.45, r.w * 0.7, r.h * 0.55};
    const std::uint32_t stone = lighter(b.p.farWall, 0.3);
    b.out.push_back(picture(b.span, {hearth.x - 20, hearth.y - 30, hearth.w + 40, 30}, plain(darker(b.p.wood, 0.1))));
    b.out.push_back(picture(b.span, hearth, blend(stone, darker(stone, 0.35))));
    // Offset 0.25 and height 0.75 add up to the full hearth, so the opening reaches down to the
    // floor.
    const Rect fire{hearth.x + hearth.w * 0.18, hearth.y + hearth.h * 0.25, hearth.w * 0.64, hearth.h * 0.75};
    b.fill(archPoints(fire, fire.w * 0.4), plain(0x0c0806));
    b.glow({fire.x + fire.w / 2, fire.y + fire.h * 0.7}, fire.w * 0.9, 0.2);
    b.oval({fire.x + fire.w * 0.25, fire.y + fire.h * 0.45, fire.w * 0.5, fire.h * 0.5}, 0xff8a20);
    // The yellow core lies wholly inside the orange flame's box and must come after it to be seen.
    b.oval({fire.x + fire.w * 0.36, fire.y + fire.h * 0.6, fire.w * 0.28, fire.h * 0.32}, 0xffd050);
}

void niches(Brush& b, const Rect& r)
{
    for (int i = 0; i < 3; ++i) {
        // Each hole gives up 10 of its third of the width, 5 on either side. A rect 300 wide gets
        // holes 90 wide starting at 5, 105 and 205; one of 30 or less would leave no width at all.
        const double w = r.w / 3 - 10;
        const Rect hole{r.x + 5 + i * (w + 10), r.y + r.h * 0.2, w, r.h * 0.6};
        b.fill(archPoints(hole, w / 2), plain(darker(b.p.farWall, 0.6)));
        b.oval({hole.x + w * 0.2, hole.y + hole.h * 0.5, w * 0.6, w * 0.55}, 0xd8d0b8);
    }
}

// Stacks plinth, tapering body and head by fractions of the rect. The head ends at 0.26 of the
// height and the body begins at 0.25, so no gap opens at the neck.
void statue(Brush& b, const Rect& r)
{
    const double cx = r.x + r.w / 2;
    const std::uint32_t stone = lighter(b.p.farWall, 0.45);
    b.out.push_back(
        picture(b.span, {cx - r.w * 0.25, r.y + r.h * 0.8, r.w * 0.5, r.h * 0.2}, plain(darker(stone, 0.3))));
    b.fill({{cx - r.w * 0.18, r.y + r.h * 0.8},
            {cx + r.w * 0.18, r.y + r.h * 0.8},
            {cx + r.w * 0.1, r.y + r.h * 0.25},
            {cx - r.w * 0.1, r.y + r.h * 0.25}},
           blend(stone, darker(stone, 0.35), GradientDirection::Right));
    b.oval({cx - r.w * 0.08, r.y + r.h * 0.1, r.w * 0.16, r.h * 0.16}, stone);
}

void coats(Brush& b, const Quad& q)
{
    b.stroke(q.at(0, 0.9), q.at(1, 0.9), 6, b.p.wood);
    // Each coat reaches 0.18 to either side at the hem, so these centres give 0.07 to 0.43 and
    // 0.52 to 0.88, and the two never touch.
    for (const double u : {0.25, 0.7}) {
        const std::uint32_t cloth = mix(b.p.accent, 0x202020, b.dice.between(0.2, 0.6));
        b.fill(q.at({{u - 0.18, 0.1}, {u + 0.18, 0.1}, {u + 0.1, 0.88}, {u - 0.1, 0.88}}),
               blend(cloth, darker(cloth, 0.4)));
    }
}

void jarShelf(Brush& b, const Quad& q)
{
    for (const double v : {0.2, 0.6}) {
        b.stroke(q.at(0, v), q.at(1, v), 6, b.p.wood);
        // Gives three jars to a shelf, at u = 0.1, 0.37 and 0.64; the next step, 0.91, is past the
        // limit.
        for (double u = 0.1; u < 0.9; u += 0.27) {
            // Only the foot is placed on the slanted shelf. The jar itself is an upright box
            // standing on that point, sized from the quad's bounds.
            const Vec foot = q.at(u + 0.08, v);
            const double w = q.bounds().w * 0.16;
            b.out.push_back(picture(b.span, {foot.x - w / 2, foot.y - w * 1.3, w, w * 1.3},
                                    plain(mix(b.p.accent, 0xe0d0a0, b.dice.between(0, 0.6)), Shape::RoundRect)));
        }
    }
}

void curtains(Brush& b, const Rect& r)
{
    // The two halves mirror each other: each is 0.3 of the width at the top and 0.12 at the foot,
    // and its gradient darkens toward the middle.
    const std::uint32_t cloth = darker(b.p.accent, 0.3);
    b.fill({{r.x, r.y}, {r.x + r.w * 0.3, r.y}, {r.x + r.w * 0.12, r.y + r.h}, {r.x, r.y + r.h}},
           blend(cloth, darker(cloth, 0.5), GradientDirection::Right));
    b.fill({{r.x + r.w * 0.7, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x + r.w * 0.88, r.y + r.h}},
           blend(darker(cloth, 0.5), cloth, GradientDirection::Right));
}

void curtainedWindow(Brush& b, const Rect& r)
{
    // The window has to be drawn before the curtains, which reach further out on both sides and
    // cover its upper corners.
    const Rect glass{r.x + r.w * 0.2, r.y + r.h * 0.05, r.w * 0.6, r.h * 0.6};
    window(b, glass);
    curtains(b, {r.x + r.w * 0.08, r.y, r.w * 0.84, r.h * 0.8});
}

void chains(Brush& b, const Quad& q)
{
    for (const double u : {0.3, 0.7})
        b.stroke(q.at(u, 1), q.at(u + 0.05, 0.2), 5, 0x707070);
}

// --- on the floor ---

void rug(Brush& b, const Quad& q)
{
    // The darker base stays visible as a border around the inset middle.
    b.fill(q, plain(darker(b.p.accent, 0.35)));
    b.fill(inset(q, 0.06, 0.1), blend(darker(b.p.accent, 0.1), darker(b.p.accent, 0.45)));
}

void coffin(Brush& b, const Quad& q)
{
    const std::uint32_t wood = darker(b.p.wood, 0.25);
    // The six corners make the lid widest at v = 0.7, the shoulders, and narrower at both ends.
    b.fill(q.at({{0.3, 0}, {0.7, 0}, {0.8, 0.7}, {0.6, 1}, {0.4, 1}, {0.2, 0.7}}), blend(wood, darker(wood, 0.5)));
    b.stroke(q.at(0.5, 0.1), q.at(0.5, 0.85), 4, lighter(wood, 0.3));
}

void barrels(Brush& b, const Rect& r)
{
    const double w = r.w * 0.46;
    for (int i = 0; i < 2; ++i) {
        // The second barrel is shorter, but offset and height add up to 1 for both, so they stand
        // on the same ground line.
        const Rect body{r.x + i * (w + r.w * 0.06), r.y + r.h * (i ? 0.3 : 0.15), w, r.h * (i ? 0.7 : 0.85)};
        b.out.push_back(
            picture(b.span, body, blend(b.p.wood, darker(b.p.wood, 0.45), GradientDirection::Right, Shape::RoundRect)));
        // The lid is centred on the body's top edge, half above and half below it, which makes the
        // barrel look seen from slightly above.
        b.oval({body.x, body.y - w * 0.12, w, w * 0.24}, lighter(b.p.wood, 0.15));
        b.stroke({body.x + 2, body.y + body.h * 0.35}, {body.x + w - 2, body.y + body.h * 0.35}, 4, 0x3a3a3a);
    }
}

void crates(Brush& b, const Rect& r)
{
    const std::uint32_t wood = lighter(b.p.wood, 0.1);
    const Rect front{r.x, r.y + r.h * 0.3, r.w * 0.75, r.h * 0.7};
    // The top face shares the front's upper edge and leans back to the right by a quarter of the
    // rect's width.
    b.fill({{front.x, front.y},
            {front.x + front.w, front.y},
            {r.x + r.w, r.y + r.h * 0.12},
            {r.x + r.w * 0.25, r.y + r.h * 0.12}},
           plain(lighter(wood, 0.15)));
    b.out.push_back(picture(b.span, front, blend(wood, darker(wood, 0.3))));
    b.stroke({front.x, front.y}, {front.x + front.w, front.y + front.h}, 5, darker(wood, 0.4));
    b.stroke({front.x + front.w, front.y}, {front.x, front.y + front.h}, 5, darker(wood, 0.4));
}

void bench(Brush& b, const Rect& r)
{
    const std::uint32_t wood = b.p.wood;
    b.out.push_back(picture(b.span, {r.x, r.y + r.h * 0.45, r.w, r.h * 0.14}, plain(lighter(wood, 0.15))));
    // Legs start at 0.59 of the height, exactly where the seat ends (0.45 + 0.14). With a width of
    // 0.08 they stand equally far from both ends.
    for (const double u : {0.08, 0.84})
        b.out.push_back(
            picture(b.span, {r.x + r.w * u, r.y + r.h * 0.59, r.w * 0.08, r.h * 0.4}, plain(darker(wood, 0.3))));
}

void sacks(Brush& b, const Rect& r)
{
    for (int i = 0; i < 2; ++i) {
        // The sacks cover 0 to 0.55 and 0.45 to 1 of the width, so the second overlaps the first
        // by a tenth. Both end at the foot of the rect.
        const Rect sack{r.x + i * r.w * 0.45, r.y + r.h * (i ? 0.35 : 0.2), r.w * 0.55, r.h * (i ? 0.65 : 0.8)};
        b.out.push_back(picture(b.span, sack, blend(0xa08a60, 0x5a4a30, GradientDirection::Down, Shape::Ellipse)));
    }
}

// --- on the ceiling ---

void chandelier(Brush& b, const Quad& q)
{
    const Vec hook = q.at(0.5, 1), hang = q.at(0.5, 0.1);
    b.stroke(hook, hang, 4, 0x4a4030);
    // With the minimum width of 120 the lights are 54 apart, more than twice their radius of 22,
    // so they stay separate.
    const double w = std::max(120.0, q.bounds().w * 0.7);
    b.fill({{hang.x - w / 2, hang.y},
            {hang.x + w / 2, hang.y},
            {hang.x + w * 0.2, hang.y + 24},
            {hang.x - w * 0.2, hang.y + 24}},
           plain(0x8a7030));
    for (const double u : {-0.45, 0.0, 0.45})
        b.glow({hang.x + w * u, hang.y - 10}, 22, 0.35);
}

void cobweb(Brush& b, const Quad& q)
{
    // The threads fan around the box's top left corner, so this only suits a spot whose corner of
    // the room is at its top left.
    const Rect r = q.bounds();
    for (const double t : {0.35, 0.65, 1.0})
        b.stroke({r.x, r.y + r.h * t}, {r.x + r.w * t, r.y}, 2, 0xb0b0a8);
    b.stroke({r.x, r.y}, {r.x + r.w * 0.8, r.y + r.h * 0.8}, 2, 0xb0b0a8);
}

// --- where they go ---

struct Piece {
    // Has to suit the drawing function as well: one that hangs from the top of its quad makes no
    // sense on the floor.
    Anchor anchor;
    void (*draw)(Brush&, const Quad&);
};

// Pieces drawn on a rect rather than a surface: the quad's bounds.
template <void (*Flat)(Brush&, const Rect&)>
void flat(Brush& b, const Quad& q)
{
    // On a slanted side wall the bounds are larger than the quad and the piece would face the
    // viewer, so the table uses this only for the far wall and the floor.
    Flat(b, q.bounds());
}

// A row needs at least two pieces, because drawFurniture divides by their number less one.
struct WordFurniture {
    std::string_view word;
    std::vector<Piece> pieces;  // in the order they are tried
};

// Each place's pieces, the first of them its mark (always tried first), the others tried in
// an order that turns with the place's number, so that places of one name differ.
const std::vector<WordFurniture>& furnitureTable()
{
    // Built once, on the first call. The Hall row must stay first, since words that have no row
    // fall back to it.
    static const std::vector<WordFurniture> table = {
        {"Hall",
         {{Anchor::CeilingMiddle, chandelier},
          {Anchor::FloorFar, rug},
          {Anchor::LeftHigh, painting},
          {Anchor::RightHigh, painting},
          {Anchor::LeftSconce, sconce},
          {Anchor::RightSconce, sconce}}},
        {"Hallway",
         {{Anchor::FloorFar, rug},
          {Anchor::LeftLow, painting},
          {Anchor::RightLow, painting},
          {Anchor::RightSconce, sconce},
          {Anchor::FarAbove, painting},
          {Anchor::LeftHigh, painting},
          {Anchor::FarCentre, flat<fireplace>}}},
        {"Gallery",
         {{Anchor::LeftHigh, painting},
          {Anchor::RightHigh, painting},
          {Anchor::LeftLow, painting},
          {Anchor::RightLow, painting},
          {Anchor::FarCentre, painting},
          {Anchor::FloorLeft, flat<bench>},
          {Anchor::FarAbove, painting}}},
        {"Cellar",
         {{Anchor::FloorLeft, flat<barrels>},
          {Anchor::FloorRight, flat<crates>},
          {Anchor::LeftSconce, sconce},
          {Anchor::CeilingCorner, cobweb},
          {Anchor::RightLow, jarShelf},
          {Anchor::FarCentre, flat<barrels>}}},
        {"Library",
         {{Anchor::LeftLow, bookcase},
          {Anchor::RightLow, bookcase},
          {Anchor::FarCentre, bookcase},
          {Anchor::FloorFar, rug},
          {Anchor::LeftHigh, bookcase},
          {Anchor::RightSconce, sconce},
          {Anchor::RightHigh, painting}}},
        {"Crypt",
         {{Anchor::FloorFar, coffin},
          {Anchor::FarCentre, flat<niches>},
          {Anchor::FarAbove, flat<niches>},
          {Anchor::LeftHigh, chains},
          {Anchor::RightSconce, sconce},
          {Anchor::CeilingCorner, cobweb},
          {Anchor::RightHigh, chains}}},
        {"Tower",
         {{Anchor::FarCentre, flat<window>},
          {Anchor::FarAbove, flat<window>},
          {Anchor::LeftHigh, chains},
          {Anchor::FloorRight, flat<crates>},
          {Anchor::CeilingCorner, cobweb},
          {Anchor::LeftSconce, sconce}}},
        {"Stairs",
         {{Anchor::LeftLow, painting},
          {Anchor::FarAbove, painting},
          {Anchor::RightSconce, sconce},
          {Anchor::FloorFar, rug},
          {Anchor::RightHigh, painting}}},
        {"Passage",
         {{Anchor::LeftSconce, sconce},
          {Anchor::RightSconce, sconce},
          {Anchor::CeilingCorner, cobweb},
          {Anchor::FarAbove, painting},
          {Anchor::LeftLow, painting}}},
        {"Landing",
         {{Anchor::FarCentre, flat<curtainedWindow>},
          {Anchor::FarAbove, flat<window>},
          {Anchor::LeftLow, painting},
          {Anchor::FloorFar, rug},
          {Anchor::RightSconce, sconce}}},
        {"Archway",
         {{Anchor::FarAbove, flat<niches>},
          {Anchor::LeftLow, painting},
          {Anchor::RightSconce, sconce},
          {Anchor::FloorRight, flat<bench>},
          {Anchor::LeftHigh, painting}}},
        {"Alcove",
         {{Anchor::FarCentre, flat<curtainedWindow>},
          {Anchor::FloorLeft, flat<bench>},
          {Anchor::RightLow, painting},
          {Anchor::LeftHigh, painting},
          {Anchor::RightSconce, sconce},
          {Anchor::FloorFar, rug}}},
        {"Closet",
         {{Anchor::LeftLow, coats},
          {Anchor::RightLow, coats},
          {Anchor::FloorRight, flat<crates>},
          {Anchor::FarCentre, jarShelf},
          {Anchor::CeilingCorner, cobweb}}},
        {"Pantry",
         {{Anchor::FarCentre, jarShelf},
          {Anchor::LeftLow, jarShelf},
          {Anchor::FloorLeft, flat<sacks>},
          {Anchor::FloorRight, flat<barrels>},
          {Anchor::RightLow, jarShelf}}},
        {"Niche",
         {{Anchor::FarCentre, flat<statue>},
          {Anchor::LeftSconce, sconce},
          {Anchor::RightSconce, sconce},
          {Anchor::CeilingCorner, cobweb},
          {Anchor::LeftLow, painting},
          {Anchor::FloorFar, rug}}},
    };
    return table;
}

// Computes one spot for each anchor from this room's geometry, without regard to touch targets;
// drawFurniture tests those when a piece wants the spot.
std::vector<Spot> spotsOf(const RoomView& room)
{
    const Rect& far = room.farWall();
    const double corner = far.x - 16;  // side-wall pieces stay clear of the far wall
    std::vector<Spot> spots;
    spots.push_back({Anchor::FarCentre, room.farWallPatch(0.18, 0.82, 0.25, 0.85)});
    // Overlaps the centre spot between 0.72 and 0.85 of the height, which is why using either one
    // removes both.
    spots.push_back({Anchor::FarAbove, room.farWallPatch(0.3, 0.7, 0.72, 0.94)});
    // The cap keeps the patch short of the far wall in a shallow view: with far.x at 180 it ends
    // at 164 instead of 184. The far wall has to begin beyond 80, or the patch would end before it
    // starts.
    spots.push_back({Anchor::LeftLow, room.leftWallPatch(64, std::min(184.0, corner), 0.08, 0.45)});
    spots.push_back({Anchor::RightLow, room.rightWallPatch(64, std::min(184.0, corner), 0.08, 0.45)});
    spots.push_back({Anchor::LeftHigh, room.leftWallPatch(24, std::min(200.0, corner), 0.62, 0.84)});
    spots.push_back({Anchor::RightHigh, room.rightWallPatch(24, std::min(200.0, corner), 0.62, 0.84)});
    spots.push_back({Anchor::LeftSconce, room.leftWallPatch(corner - 36, corner, 0.3, 0.55)});
    spots.push_back({Anchor::RightSconce, room.rightWallPatch(corner - 36, corner, 0.3, 0.55)});
    spots.push_back({Anchor::FloorLeft, rectQuad({24, 880, 150, 160})});
    // Mirrors the left corner: 174 is the 150 of width plus the same margin of 24.
    spots.push_back({Anchor::FloorRight, rectQuad({kCanvasWidth - 174, 880, 150, 160})});
    spots.push_back({Anchor::FloorFar, room.floorPatch(0.22, 0.78, 0.62, 0.9)});
    spots.push_back({Anchor::CeilingMiddle, room.ceilingPatch(0.4, 0.6, 0.35, 0.8)});
    spots.push_back({Anchor::CeilingCorner, rectQuad({0, 210, 150, 150})});  // below a caption
    return spots;
}

// Compares upright bounding boxes, so a slanted patch is judged by more room than it covers. Even
// a near miss of less than 4 rules the spot out, and with no targets every spot passes.
bool clearOf(const Quad& quad, const std::vector<Rect>& targets)
{
    const Rect box = quad.bounds();
    return std::all_of(targets.begin(), targets.end(), [&](const Rect& t) { return gapBetween(box, t) >= 4; });
}

}  // namespace

// Adds to out without clearing it. Fewer than two pieces, or none, are drawn when targets block
// the spots.
void drawFurniture(std::vector<Placement>& out, Span span, const RoomView& room, const Place& place,
                   const Palette& palette, const std::vector<Rect>& targets, Dice& dice)
{
    const auto& table = furnitureTable();
    auto found =
        std::find_if(table.begin(), table.end(), [&](const WordFurniture& row) { return row.word == place.word; });
    if (found == table.end())
        found = table.begin();
    std::vector<Spot> spots = spotsOf(room);
    Brush brush{out, span, palette, dice};
    std::vector<Piece> pieces = found->pieces;
    // Leaves the first piece in place and turns the rest of this copy of the row. Hall has five
    // others, so number 7 turns them by 7 % 5 = 2, and the painting on the right is tried straight
    // after the chandelier.
    std::rotate(pieces.begin() + 1, pieces.begin() + 1 + place.number % (pieces.size() - 1), pieces.end());
    constexpr int kMostPieces = 2;
    int drawn = 0;
    for (const Piece& piece : pieces) {
        if (drawn == kMostPieces)
            break;
        const auto spot =
            std::find_if(spots.begin(), spots.end(), [&](const Spot& s) { return s.anchor == piece.anchor; });
        // A spot already used has been erased and is not found here. A piece skipped this way does
        // not count toward the limit, so the next one gets its chance.
        if (spot == spots.end() || !clearOf(spot->quad, targets))
            continue;
        piece.draw(brush, spot->quad);
        // a spot holds one piece; the far wall's two spots overlap
        const bool onFarWall = spot->anchor == Anchor::FarCentre || spot->anchor == Anchor::FarAbove;
        std::erase_if(spots, [&](const Spot& s) {
            return onFarWall ? s.anchor == Anchor::FarCentre || s.anchor == Anchor::FarAbove : s.anchor == piece.anchor;
        });
        ++drawn;
    }
}

}  // namespace art
