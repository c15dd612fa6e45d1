/*
 * Turns a symbol's placements into the text of one SVG document. svgOf walks them in order and
 * collects gradient definitions and shape elements in two separate strings, so that the
 * definitions can be written ahead of the shapes that refer to them. The order of the placements
 * is kept, as SVG paints later elements over earlier ones. Anything it cannot express throws
 * before any text is returned.
 */
#include "icon_svg.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace icon {

namespace {

std::string colour(std::uint32_t rgb)
{
    // Holds the hash sign, six digits and the terminating zero; the mask below guarantees that six
    // digits are enough.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

// The gradient's definition, from the look's fill at the top (or left) to its `to`.
std::string gradient(const std::string& id, const artwork::Look& look)
{
    // Needs look.gradient to be set, which svgOf checks. The ends are 0 and 1 because SVG measures
    // them against the shape's own box by default.
    const bool down = look.gradient->direction == artwork::GradientDirection::Down;
    std::ostringstream out;
    out << "    <linearGradient id=\"" << id << "\" x1=\"0\" y1=\"0\" x2=\"" << (down ? 0 : 1) << "\" y2=\""
        << (down ? 1 : 0) << "\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << colour(look.fill) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << colour(look.gradient->to) << "\"/>\n"
        << "    </linearGradient>\n";
    return out.str();
}

std::string element(const artwork::Placement& p, const std::string& fill)
{
    const artwork::Rect& r = p.rect;
    std::ostringstream out;
    switch (p.look.shape) {
    case artwork::Shape::Rect:
    case artwork::Shape::RoundRect:
        out << "<rect x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.w << "\" height=\"" << r.h << "\"";
        if (p.look.shape == artwork::Shape::RoundRect)
            out << " rx=\"" << p.look.cornerRadius(r) << "\"";
        break;
    case artwork::Shape::Ellipse:
        out << "<ellipse cx=\"" << r.x + r.w / 2 << "\" cy=\"" << r.y + r.h / 2 << "\" rx=\"" << r.w / 2 << "\" ry=\""
            << r.h / 2 << "\"";
        break;
    case artwork::Shape::Polygon:
        out << "<polygon points=\"";
        // Points are fractions of the rect: in a rect at 56, 64 of size 144 by 60, the point 0.5,
        // 0 becomes 128,64.
        for (std::size_t i = 0; i < p.look.points.size(); ++i)
            out << (i ? " " : "") << r.x + p.look.points[i].u * r.w << "," << r.y + p.look.points[i].v * r.h;
        out << "\"";
        break;
    default:
        throw std::invalid_argument("the icon's SVG has no element for the shape of " + p.name);
    }
    out << " fill=\"" << fill << "\"";
    // Left out at 1, which is SVG's default.
    if (p.alphaFrom != 1.0)
        out << " opacity=\"" << p.alphaFrom << "\"";
    out << "/>\n";
    return out.str();
}

}  // namespace

std::string svgOf(const artwork::Symbol& symbol, double side)
{
    std::string defs, shapes;
    for (const artwork::Placement& p : symbol.placements) {
        if (!p.look.label.empty())
            throw std::invalid_argument("the icon's SVG has no text, as " + p.name + " would need");
        std::string fill = colour(p.look.fill);
        if (p.look.gradient) {
            // The placement's index in the vector makes the id unique. This needs p to be a
            // reference into the vector, not a copy.
            const std::string id = "gradient" + std::to_string(&p - symbol.placements.data());
            defs += gradient(id, p.look);
            fill = "url(#" + id + ")";
        }
        shapes += "  " + element(p, fill);
    }
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\" viewBox=\"0 0 "
        << side << " " << side << "\">\n";
    if (!defs.empty())
        out << "  <defs>\n" << defs << "  </defs>\n";
    out << shapes << "</svg>\n";
    return out.str();
}

}  // namespace icon
