/*
 * Grows a window's rectangles to their needed sizes, then shifts their positions in two passes,
 * across and then down. Each pass visits rectangles in the order of their designed edge, so the
 * grown edge of a pushing rectangle is already final when it is read. Which rectangle pushes which
 * is decided on the designed layout alone, so growth can't change the relations halfway through.
 */
#include "view3d/GrowingRects.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

int Right(const TScreenRect& r) {
    return r.Left + r.Width;
}

int Bottom(const TScreenRect& r) {
    return r.Top + r.Height;
}

bool Across(const TScreenRect& a, const TScreenRect& b) {
    return a.Left < Right(b) && b.Left < Right(a);
}

// The positions in the order of a key, so that whatever pushes a rectangle
// is placed before it.
template <class Key> std::vector<std::size_t> OrderBy(std::size_t n, Key key) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

} // namespace

std::vector<TScreenRect> GrowRects(const std::vector<TScreenRect>& designed,
                                   const std::vector<TNeededSize>& needs) {
    const std::size_t n = designed.size();
    std::vector<TScreenRect> grown = designed;
    for (std::size_t i = 0; i < n && i < needs.size(); ++i) {
        grown[i].Width = std::max(designed[i].Width, needs[i].Width);
        grown[i].Height = std::max(designed[i].Height, needs[i].Height);
    }
    // The largest single push counts, not the sum. With A at Left 0, Width 50 growing to 70 and B
    // at Left 60, B moves by 20 to 80 and the gap of 10 stays.
    for (std::size_t i : OrderBy(n, [&](std::size_t k) { return designed[k].Left; })) {
        int shift = 0;
        for (std::size_t j = 0; j < n; ++j)
            if (Right(designed[j]) <= designed[i].Left)
                shift = std::max(shift, Right(grown[j]) - Right(designed[j]));
        grown[i].Left = designed[i].Left + shift;
    }
    for (std::size_t i : OrderBy(n, [&](std::size_t k) { return designed[k].Top; })) {
        int shift = 0;
        for (std::size_t j = 0; j < n; ++j)
            if (Bottom(designed[j]) <= designed[i].Top && Across(designed[i], designed[j]))
                shift = std::max(shift, Bottom(grown[j]) - Bottom(designed[j]));
        grown[i].Top = designed[i].Top + shift;
    }
    return grown;
}
