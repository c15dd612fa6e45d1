/*
 * Turns a slot and a way into a list of painted shapes and one sign button. drawExit sends ceiling
 * and floor slots to drawHatch and the others to drawWallWay, which lays a frame and lets
 * drawInside fill it. Shapes are written in the opening's own terms, u across and v up, each from
 * 0 to 1, and Quad::at carries them to the canvas, so one recipe serves straight and slanted
 * walls. The pieces share one vector and are appended back to front, so moving a call changes what
 * covers what.
 */
#include "exit_art.h"

#include "colour.h"

#include <algorithm>

namespace art {

using artwork::GradientDirection;
using artwork::Placement;
using artwork::Rect;

namespace {

constexpr std::uint32_t kSign = 0x2b1a0e;
constexpr std::uint32_t kDark = 0x0a0807;
constexpr double kSignInset = 4;
constexpr double kSignTallest = 132;
constexpr double kSignPadding = 10;
constexpr double kLineWidth = 4;

const std::vector<Vec> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A band of the opening: across all of it, from v0 up to v1.
std::vector<Vec> band(double v0, double v1, double u0 = 0, double u1 = 1)
{
    return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
}

// The arch's outline in the opening's own terms: straight sides, a round top.
std::vector<Vec> localArch()
{
    std::vector<Vec> flat = archPoints({0, 0, 1, 1}, 0.3);
    for (Vec& p : flat)
        p.y = 1 - p.y;  // archPoints counts down from the top; the opening counts up
    return flat;
}

// Asks the quad for points outside its own 0 to 1, so the margin is a share of the opening's size
// and follows its slant. The bottom edge stays at v 0: a frame widens to both sides and upward,
// but not below the sill.
Quad grown(const Quad& quad, double across, double up)
{
    return {{quad.at(-across, 0), quad.at(1 + across, 0), quad.at(1 + across, 1 + up), quad.at(-across, 1 + up)}};
}

// What lies beyond a doorway or an arch.
void drawInside(std::vector<Placement>& art, Span span, const Quad& opening, const std::vector<Vec>& outline, Way way,
                const Palette& p)
{
    const std::uint32_t glow = mix(kDark, p.light, 0.35);
    switch (way) {
    case Way::Door:
        art.push_back(polygon(span, opening.at(outline), blend(mix(kDark, p.light, 0.15), kDark)));
        // the door itself, swung open against the frame
        art.push_back(polygon(span, opening.at(band(0, 0.98, 0, 0.22)),
                              blend(p.wood, darker(p.wood, 0.5), GradientDirection::Right)));
        break;
    case Way::Arch:
        art.push_back(polygon(span, opening.at(outline), blend(kDark, mix(kDark, p.light, 0.25))));
        art.push_back(polygon(span, opening.at(band(0, 0.16, 0.12, 0.88)), plain(mix(kDark, p.light, 0.3))));
        break;
    case Way::StairsUp:
        art.push_back(polygon(span, opening.at(outline), blend(glow, kDark)));
        // Treads start at v 0, 0.2 and 0.4 and are 0.1 high, so the backdrop shows between them.
        // The light's share grows from 0.12 to 0.32 on the way up.
        for (int step = 0; step < 3; ++step) {
            const double v = step * 0.2;
            art.push_back(polygon(span, opening.at(band(v, v + 0.1, 0.06, 0.94)),
                                  plain(mix(0x1a120c, p.light, 0.12 + 0.1 * step))));
        }
        break;
    case Way::StairsDown:
        art.push_back(polygon(span, opening.at(outline), plain(kDark)));
        // The treads' tops sink from 0.2 to 0.12 to 0.04 while their widths shrink from 0.8 to 0.7
        // to 0.6 and the light fades, which makes them recede downward.
        for (int step = 0; step < 3; ++step) {
            const double v = 0.2 - step * 0.08;
            art.push_back(polygon(span, opening.at(band(v - 0.05, v, 0.1 + step * 0.05, 0.9 - step * 0.05)),
                                  plain(mix(0x2a1e14, p.light, 0.25 - 0.08 * step))));
        }
        break;
    case Way::Ladder:
        art.push_back(polygon(span, opening.at(outline), blend(glow, kDark)));
        for (const double u : {0.3, 0.7})
            art.push_back(line(span, opening.at(u, 0), opening.at(u, 1), kLineWidth, p.wood));
        for (const double v : {0.2, 0.45, 0.7})
            art.push_back(line(span, opening.at(0.3, v), opening.at(0.7, v), kLineWidth, p.wood));
        break;
    }
}

void drawWallWay(std::vector<Placement>& art, Span span, const Slot& slot, Way way, const Palette& p)
{
    const bool arched = way == Way::Arch;
    // Frame and opening share this outline, so the border follows the arch's round top as well as
    // a plain rectangle.
    const std::vector<Vec> outline = arched ? localArch() : kWhole;
    const std::uint32_t frame = arched ? lighter(p.wall, 0.25) : p.wood;
    if (slot.side == Side::LeftHigh || slot.side == Side::RightHigh) {
        // a balcony to stand on in front of the high opening
        art.push_back(polygon(span, grown(slot.quad, 0.1, 0).at(band(-0.06, 0)), plain(darker(p.wood, 0.2))));
    }
    // Must come before drawInside: the frame is a filled shape, not a ring, and would cover the
    // opening.
    art.push_back(
        polygon(span, grown(slot.quad, 0.1, 0.06).at(outline), blend(lighter(frame, 0.1), darker(frame, 0.3))));
    drawInside(art, span, slot.quad, outline, way, p);
}

// Takes no Way: the slot's side alone decides the look, so stairs, a ladder or a door given a
// floor slot all become the same trapdoor.
void drawHatch(std::vector<Placement>& art, Span span, const Slot& slot, const Palette& p)
{
    const bool inFloor = slot.side == Side::Floor;
    if (inFloor) {
        // the trapdoor stands open behind the hole
        const Vec l = slot.quad.at(0.05, 1), r = slot.quad.at(0.95, 1);
        // Canvas y grows downward, so the lid's top is at y minus rise. For a box 50 high it
        // stands 30 above the hole's edge, 6 narrower at each end.
        const double rise = slot.box.h * 0.6;
        art.push_back(polygon(span, {l, r, {r.x - 6, r.y - rise}, {l.x + 6, l.y - rise}},
                              blend(lighter(p.wood, 0.1), darker(p.wood, 0.3))));
    }
    // grown adds a margin on three sides only; starting the band at -0.06 supplies the fourth.
    art.push_back(polygon(span, grown(slot.quad, 0.06, 0.06).at(band(-0.06, 1)), plain(p.wood)));
    const std::uint32_t glow = mix(kDark, p.light, 0.4);
    art.push_back(polygon(span, slot.quad.at(kWhole), inFloor ? blend(kDark, 0x1a1410) : blend(kDark, glow)));
    if (inFloor) {
        for (int step = 0; step < 3; ++step) {
            // The steps' upper edges lie at v 0.95, 0.79 and 0.63, each step 0.08 deep and darker
            // than the last.
            const double v = 0.95 - step * 0.16;
            art.push_back(polygon(span, slot.quad.at(band(v - 0.08, v, 0.15, 0.85)),
                                  plain(mix(0x2a1e14, p.light, 0.2 - 0.06 * step))));
        }
        return;
    }
    // a ladder hangs down from the hatch into the room
    const double drop = slot.box.h * 0.8;
    for (const double u : {0.35, 0.65}) {
        const Vec top = slot.quad.at(u, 0);
        art.push_back(line(span, top, {top.x, top.y + drop}, kLineWidth + 2, lighter(p.wood, 0.1)));
    }
    for (int rung = 1; rung <= 3; ++rung) {
        // The rungs divide the drop in quarters: with a drop of 40 they hang 10, 20 and 30 below
        // the hatch, leaving the rails' ends free.
        const double y = slot.quad.at(0.5, 0).y + drop * rung / 4;
        art.push_back(
            line(span, {slot.quad.at(0.35, 0).x, y}, {slot.quad.at(0.65, 0).x, y}, kLineWidth, lighter(p.wood, 0.1)));
    }
}

int fontFor(double width) { return width >= 130 ? 28 : width >= 116 ? 24 : 22; }

// How tall the words stand once wrapped to `width`, judged generously (a letter is taken as
// 0.6 of the font size wide, a line as 1.3 of it high).
double wordsHeight(const std::string& label, double width, int fontSize)
{
    // With width 120 and font 24 a letter counts 14.4, so "Wine Cellar" needs 57.6 + 14.4 + 86.4 =
    // 158.4, wraps to two lines and stands 62.4 high. Letters are counted as bytes, so a
    // multi-byte one counts more than once.
    const double letter = 0.6 * fontSize;
    int lines = 1;
    double used = 0;
    std::size_t start = 0;
    // The test includes size() so that an empty label still takes one round; after the last word
    // start is size() + 1 and the loop ends.
    while (start <= label.size()) {
        const std::size_t end = std::min(label.find(' ', start), label.size());
        const double word = static_cast<double>(end - start) * letter;
        // A word wider than the line is not broken: with nothing on the line yet it simply stays
        // there and counts as one line.
        if (used > 0 && used + letter + word > width) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? letter : 0) + word;
        }
        start = end + 1;
    }
    return lines * 1.3 * fontSize;
}

double signHeight(const Rect& box, const std::string& label, int fontSize)
{
    const double words = wordsHeight(label, box.w - 2 * kSignInset, fontSize);
    // The box and kSignTallest cap the sign even when the words would need more.
    return std::min({box.h - 2 * kSignInset, kSignTallest, words + 2 * kSignPadding});
}

}  // namespace

artwork::Look signLook(const Rect& box, std::string label, int fontSize)
{
    if (fontSize == 0)
        fontSize = fontFor(box.w);
    const double height = signHeight(box, label, fontSize);
    // The look's corners are shares of the box, so pixels are divided by its size, which must not
    // be zero. A sign 80 high in a box 200 high runs from v 0.3 to 0.7.
    const double v0 = 0.5 - height / box.h / 2, v1 = 0.5 + height / box.h / 2;
    const double u0 = kSignInset / box.w, u1 = 1 - u0;
    artwork::Look look = polygonLook({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, kSign);
    look.ink = colour::kInk;
    look.label = std::move(label);
    look.fontSize = fontSize;
    return look;
}

ExitArt drawExit(const Slot& slot, Way way, std::string control, std::string label, const Palette& palette, Span span)
{
    ExitArt out;
    if (slot.side == Side::Ceiling || slot.side == Side::Floor)
        drawHatch(out.art, span, slot, palette);
    else
        drawWallWay(out.art, span, slot, way, palette);
    out.button = button(std::move(control), span, slot.box, signLook(slot.box, std::move(label)));
    return out;
}

}  // namespace art
