#include "WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

// One axis: a window of `length` (frame included: `before` + inside +
// `after`) whose frame starts at `start`, inside the span [low, low + span).
struct Axis {
    std::int64_t start;
    std::int64_t inside;
};

Axis fitAxis(std::int64_t start, std::int64_t inside, std::int64_t minimum, std::int64_t low, std::int64_t span,
             std::int64_t before, std::int64_t after)
{
    inside = std::max(inside, minimum);
    const std::int64_t room = span - before - after;
    if (inside > room)
        inside = std::max(room, minimum);
    const std::int64_t outer = before + inside + after;
    // Past the far edge first, then the near edge, so a window larger than
    // the area keeps its top-left corner (title bar, close button) visible.
    if (start + outer > low + span)
        start = low + span - outer;
    if (start < low)
        start = low;
    return {start, inside};
}

int toInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

WindowBounds fitOnScreen(const WindowBounds &stored, const QRect &available, const QSize &minimum,
                         const QMargins &frame)
{
    if (available.isEmpty())
        return stored;
    const Axis x = fitAxis(stored.left, stored.width, minimum.width(), available.left(), available.width(),
                           frame.left(), frame.right());
    const Axis y = fitAxis(stored.top, stored.height, minimum.height(), available.top(), available.height(),
                           frame.top(), frame.bottom());
    return {toInt(x.start), toInt(y.start), toInt(x.inside), toInt(y.inside)};
}
