#include "render/triangle_blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

namespace {

// Points are taken in half pixels, as SDL's software renderer takes them, so that a pixel's
// centre is a whole point too.
struct HalfPoint {
    std::int64_t x, y;
};

constexpr double kFarthest = 1 << 20;

std::int64_t halfPixels(double v) { return 2 * static_cast<std::int64_t>(std::clamp(v, -kFarthest, kFarthest)); }

// (b - a) x (p - a), twice the signed area of the triangle a b p (positive when it turns
// clockwise on screen).
std::int64_t cross(HalfPoint a, HalfPoint b, HalfPoint p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether a pixel whose centre lies on the edge from a to b belongs to the triangle: it does on a
// top edge (level, the inside below it) and on a left edge.
bool topOrLeft(HalfPoint a, HalfPoint b, bool clockwise)
{
    if (!clockwise)
        std::swap(a, b);
    return (a.y == b.y && a.x < b.x) || b.y < a.y;
}

// floor(n / d) for d > 0, given 1 / d: a multiplication in floating point set right by the
// remainder, as an integer division is many times slower and this runs for every row.
std::int64_t floorDiv(std::int64_t n, std::int64_t d, double inverse)
{
    auto q = static_cast<std::int64_t>(static_cast<double>(n) * inverse);
    const std::int64_t r = n - q * d;
    if (r < 0)
        --q;
    else if (r >= d)
        ++q;
    return q;
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The weight of one corner at a pixel: the doubled area of the triangle its opposite edge makes
// with the pixel's centre, which grows by a fixed step along a row and down a column. Pixels
// where it plus `bias` is negative lie outside.
struct Weight {
    std::int64_t atRowStart, alongRow, downColumn, bias;
    double perStep;  // 1 / |alongRow|
};

}  // namespace

void blendTriangle(const SurfacePixels& target, const ColouredCorner& a, const ColouredCorner& b,
                   const ColouredCorner& c, const SDL_Rect& clip)
{
    const ColouredCorner* corners[3] = {&a, &b, &c};
    HalfPoint p[3];
    for (int k = 0; k < 3; ++k)
        p[k] = {halfPixels(corners[k]->x), halfPixels(corners[k]->y)};
    std::int64_t area = cross(p[0], p[1], p[2]);
    if (area == 0)
        return;
    const bool clockwise = area > 0;
    const std::int64_t sign = clockwise ? 1 : -1;
    area *= sign;

    // The pixels of the bounding box, within the clip.
    const std::int64_t left = std::max<std::int64_t>(std::min({p[0].x, p[1].x, p[2].x}) / 2, clip.x);
    const std::int64_t right = std::min<std::int64_t>(std::max({p[0].x, p[1].x, p[2].x}) / 2, clip.x + clip.w);
    const std::int64_t top = std::max<std::int64_t>(std::min({p[0].y, p[1].y, p[2].y}) / 2, clip.y);
    const std::int64_t bottom = std::min<std::int64_t>(std::max({p[0].y, p[1].y, p[2].y}) / 2, clip.y + clip.h);
    if (left >= right || top >= bottom)
        return;

    Weight w[3];
    const HalfPoint start{2 * left + 1, 2 * top + 1};
    for (int k = 0; k < 3; ++k) {
        const HalfPoint from = p[(k + 1) % 3], to = p[(k + 2) % 3];
        const std::int64_t alongRow = -2 * sign * (to.y - from.y);
        w[k] = {sign * cross(from, to, start), alongRow, 2 * sign * (to.x - from.x),
                topOrLeft(from, to, clockwise) ? 0 : -1, alongRow ? 1.0 / static_cast<double>(std::abs(alongRow)) : 0};
    }
    // Each channel of a pixel is the sum of the corners' values times their weights, over the
    // area (rounded down, as SDL does); the sum steps by a fixed amount along a row. Where the
    // corners differ only in alpha (a soft edge of one colour), only alpha is worked out.
    const bool oneColour = sameColour(a.colour, b.colour) && sameColour(b.colour, c.colour);
    const int channels = oneColour ? 1 : 4;
    std::uint8_t SDL_Color::*const order[4] = {&SDL_Color::a, &SDL_Color::r, &SDL_Color::g, &SDL_Color::b};
    const std::uint32_t mapped = target.map(a.colour.r, a.colour.g, a.colour.b);
    const double perArea = 1.0 / static_cast<double>(area);
    const std::int64_t width = right - left;
    for (std::int64_t y = top; y < bottom; ++y) {
        std::int64_t from = 0, to = width;
        for (const Weight& k : w) {
            const std::int64_t v = k.atRowStart + k.bias;
            if (k.alongRow > 0)
                from = std::max(from, -floorDiv(v, k.alongRow, k.perStep));
            else if (k.alongRow < 0)
                to = std::min(to, floorDiv(v, -k.alongRow, k.perStep) + 1);
            else if (v < 0)
                to = from;
        }
        if (from < to) {
            std::int64_t sum[4] = {}, step[4] = {};
            for (int i = 0; i < channels; ++i) {
                for (int k = 0; k < 3; ++k) {
                    const std::uint8_t value = corners[k]->colour.*order[i];
                    sum[i] += (w[k].atRowStart + from * w[k].alongRow) * value;
                    step[i] += w[k].alongRow * value;
                }
            }
            std::uint32_t* row = target.row(static_cast<int>(y)) + left;
            for (std::int64_t x = from; x < to; ++x) {
                std::uint8_t value[4];
                for (int i = 0; i < channels; ++i) {
                    value[i] = static_cast<std::uint8_t>((static_cast<double>(sum[i]) + 0.5) * perArea);
                    sum[i] += step[i];
                }
                SurfacePixels::blend(row[x], oneColour ? mapped : target.map(value[1], value[2], value[3]), value[0]);
            }
        }
        for (Weight& k : w)
            k.atRowStart += k.downColumn;
    }
}

}  // namespace render
