#include "host/engine/needle_angle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace panelhost {

FLOAT64 wrapped_angle_deg(FLOAT64 angle_deg) {
    const FLOAT64 wrapped = std::fmod(angle_deg, 360.0);
    const FLOAT64 positive = wrapped < 0.0 ? wrapped + 360.0 : wrapped;
    return positive >= 360.0 ? 0.0 : positive;  // -1e-17 + 360 rounds to 360
}

FLOAT64 point_angle_deg(PIXPOINT position, PIXPOINT point) {
    // Clockwise from straight up with y growing downward: east is +x, north is -y.
    const FLOAT64 east = static_cast<FLOAT64>(point.x) - position.x;
    const FLOAT64 north = static_cast<FLOAT64>(position.y) - point.y;
    return normalized_angle_deg(std::atan2(east, north) * 180.0 / std::numbers::pi);
}

// How a calibration table turns a needle.
//
// Each step from one stored row to the next turns CLOCKWISE, by (next - this) mod 360
// degrees: a table stored from its low value to its high value turns clockwise as the
// value rises, one stored from high to low anticlockwise, and a step that goes more
// than half way round goes the long way, as the dial is drawn for. Taking the shorter
// way instead would break dials whose sweep passes a gap (a needle that must go round
// through 9 o'clock to get from below 3 o'clock to above it).
//
// Worked example, rows in stored order (value -> angle of the row's point):
//     0 -> 350,   10 -> 80,   20 -> 80,   30 -> 170
// The steps are +90 (350 to 80 clockwise, through straight up), 0 and +90, so the
// unwrapped angles are 350, 440, 440, 530.
//   - between rows: 5 lies half way from 0 to 10, so 350 + 45 = 395, shown as 35;
//   - on a doubled point: rows 10 and 20 share a point, so 10 to 20 all show 80;
//   - past the first row: -10 goes on at the rate of the first two rows (9 degrees per
//     unit), 350 - 90 = 260; past the last: 40 goes on at the last two's, 530 + 90 =
//     620, shown as 260. A table that ends on two rows with one point holds the needle
//     there for every value beyond them, since their rate is 0;
//   - no table at all: the value is the angle itself, 30 turns the needle 30 degrees
//     clockwise; a table of one row always points at that row.
// Where values repeat in a table the first segment in stored order that holds the value
// is taken; past an end whose two rows share a value the needle stays on the end row.
Dial::Dial(std::span<const CalibrationRow> rows) {
    rows_.reserve(rows.size());
    FLOAT64 unwrapped_deg = rows.empty() ? 0.0 : rows[0].angle_deg;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        const FLOAT64 next_value = last ? rows[i].value : rows[i + 1].value;
        const FLOAT64 step_deg = last ? 0.0 : normalized_angle_deg(rows[i + 1].angle_deg - rows[i].angle_deg);
        const FLOAT64 low = std::fmin(rows[i].value, next_value);
        const FLOAT64 high = std::fmax(rows[i].value, next_value);
        // A span that holds no value (its ends equal, or not numbers) gets ends no value
        // lies between, so that the search needs no test of its own for it.
        constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
        rows_.push_back({rows[i].value, unwrapped_deg, step_deg, low < high ? low : INF, low < high ? high : -INF});
        unwrapped_deg += step_deg;
    }
    if (rows.empty()) {
        take_span(0);
        return;
    }
    const auto rising = [](const CalibrationRow& a, const CalibrationRow& b) { return a.value < b.value; };
    const auto falling = [](const CalibrationRow& a, const CalibrationRow& b) { return a.value > b.value; };
    ordered_ = rows.size() > 1 && (std::ranges::adjacent_find(rows, std::not_fn(rising)) == rows.end() ||
                                   std::ranges::adjacent_find(rows, std::not_fn(falling)) == rows.end());
    const auto by_value = [](const CalibrationRow& a, const CalibrationRow& b) { return a.value < b.value; };
    highest_end_deg_ = end_angle_deg(*std::ranges::max_element(rows, by_value));
    lowest_end_deg_ = end_angle_deg(*std::ranges::min_element(rows, by_value));
    lowest_value_ = rows[0].value;
    for (const CalibrationRow& row : rows.subspan(1)) lowest_value_ = std::fmin(lowest_value_, row.value);
}

void Dial::take_span(std::size_t i) const {
    constexpr FLOAT64 INF = std::numeric_limits<FLOAT64>::infinity();
    // (-0 + a value is the value, whatever its sign.)
    if (rows_.empty()) {
        taken_ = {.low = -INF, .high = INF, .value = 0.0, .unwrapped_deg = -0.0, .step_deg = 1.0, .width = 1.0};
        return;
    }
    taken_ = {};
    if (!ordered_ || i + 1 >= rows_.size()) return;
    const Row& row = rows_[i];
    const FLOAT64 width = rows_[i + 1].value - row.value;
    const bool rising = width > 0.0;
    // After the first span, the row's own value lies on the span before, which the
    // search finds first. Past an end the needle goes on along the end span.
    FLOAT64 low = i > 0 && rising ? std::nextafter(row.low, INF) : row.low;
    FLOAT64 high = i > 0 && !rising ? std::nextafter(row.high, -INF) : row.high;
    const bool first = i == 0;
    const bool last = i + 2 == rows_.size();
    if (rising ? first : last) low = -INF;
    if (rising ? last : first) high = INF;
    taken_ = {low, high, row.value, row.unwrapped_deg, row.step_deg, width};
}

FLOAT64 Dial::untaken_angle_deg(FLOAT64 value) const {
    // A card or knob turned by its callback has no table to search.
    if (rows_.empty()) return std::isfinite(value) ? value : 0.0;
    return searched_angle_deg(value);
}

FLOAT64 Dial::end_angle_deg(const CalibrationRow& end) const {
    // Unwrapped like the angles about it, so that the needle sweeps to it the way the dial runs.
    const FLOAT64 angle = unbounded_angle_deg(end.value);
    return std::isfinite(angle) ? angle : end.angle_deg;
}

inline FLOAT64 Dial::unbounded_angle_deg(FLOAT64 value) const {
    const std::size_t last = rows_.size() - 1;
    if (last == 0) return rows_[0].unwrapped_deg;

    // Beyond an end the needle goes on along the end span, which is then the one found.
    if (before_first(value)) {
        take_span(0);
        return along(0, value);
    }
    if (ordered_ && after_last(value)) {
        take_span(last - 1);
        return along(last - 1, value);
    }
    for (std::size_t i = 0; i < last; ++i) {
        const Row& row = rows_[i];
        if (value >= row.low && value <= row.high) {
            take_span(i);
            return along(i, value);
        }
    }
    // Past the last row.
    if (rows_[last].value == rows_[last - 1].value) return rows_[last].unwrapped_deg;
    return along(last - 1, value);
}

// With the walk in its body: most needles that come here lie beyond an end of their table.
[[gnu::flatten]] FLOAT64 Dial::searched_angle_deg(FLOAT64 value) const {
    const FLOAT64 angle = unbounded_angle_deg(value);
    if (std::isfinite(angle)) return angle;
    return value > 0.0 ? highest_end_deg_ : lowest_end_deg_;
}

FLOAT64 dial_angle_deg(std::span<const CalibrationRow> rows, FLOAT64 value) { return Dial(rows).angle_deg(value); }

FLOAT64 needle_bitmap_turn_deg(NeedleBitmap bitmap, FLOAT64 angle_deg) {
    return bitmap == NeedleBitmap::pointing_right ? angle_deg - 90.0 : angle_deg;
}

}  // namespace panelhost
