/*
 * Sorts indices and leaves the rectangles where they are: first all by the height of their
 * middles, then, going down, one row at a time is cut off and sorted by the middle's x.
 */
#include "game/reading_order.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

// Things whose middles lie less than this apart, up or down, read as one row.
constexpr double kRowHeight = 48;

double middleX(const artwork::Rect& r) { return r.x + r.w / 2; }
double middleY(const artwork::Rect& r) { return r.y + r.h / 2; }

}  // namespace

std::vector<std::size_t> readingOrder(const std::vector<artwork::Rect>& rects)
{
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto x = [&](std::size_t i) { return middleX(rects[i]); };
    const auto y = [&](std::size_t i) { return middleY(rects[i]); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return y(a) < y(b); });
    for (auto row = order.begin(); row != order.end();) {
        const double top = y(*row);
        // Measured from the row's highest middle, not from neighbour to neighbour: heights 0, 40
        // and 60 give the rows {0, 40} and {60}.
        const auto end = std::find_if(row, order.end(), [&](std::size_t i) { return y(i) - top >= kRowHeight; });
        std::stable_sort(row, end, [&](std::size_t a, std::size_t b) { return x(a) < x(b); });
        row = end;
    }
    return order;
}

}  // namespace game
