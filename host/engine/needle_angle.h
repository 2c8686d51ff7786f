// Needle angles from calibration tables. Angles are degrees clockwise from straight up.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "frame/gauge_records.h"

namespace panelhost {

struct CalibrationRow {
    FLOAT64 value;
    FLOAT64 angle_deg;  // of the row's point about the needle's position, [0, 360)
};

// The angle of `point` seen from `position`, in background pixels (y grows downward).
FLOAT64 point_angle_deg(PIXPOINT position, PIXPOINT point);

// A calibration table with each row's unwrapped angle worked out once, for a needle
// that asks it every update.
class Dial {
public:
    Dial() = default;
    explicit Dial(std::span<const CalibrationRow> rows);

    // The needle's angle on its dial for `value`, unwrapped: continuous in the value, so
    // it may lie outside [0, 360). See the worked example in needle_angle.cpp. Where that
    // angle is not finite (a value of NaN or infinity, or one so large that the turn past
    // the table's end overflows) the needle rests at the table's end: at the row of the
    // highest value for a value above 0, else at the row of the lowest; without a table, at 0.
    FLOAT64 angle_deg(FLOAT64 value) const {
        // A value on the span found last, as most are, or beyond the table's end where
        // that span lies, is placed in line, from the copy of the span the dial holds.
        if (value >= taken_.low && value <= taken_.high) {
            const FLOAT64 angle = turned_deg(taken_.unwrapped_deg, taken_.step_deg, taken_.value, taken_.width, value);
            if (std::isfinite(angle)) return angle;
        }
        return untaken_angle_deg(value);
    }
    std::size_t rows() const { return rows_.size(); }
    // The lowest value in the table, NaN values aside; 0 without a table.
    FLOAT64 lowest_value() const { return lowest_value_; }

private:
    struct Row {
        FLOAT64 value;
        FLOAT64 unwrapped_deg;
        FLOAT64 step_deg;     // clockwise to the next row, [0, 360); 0 on the last
        FLOAT64 low, high;    // the values of this row and the next, in order; +inf, -inf for an empty span
    };

    // The span found last, as angle_deg places a value along it in line: the values it
    // takes there (on the span, and beyond the table's end where the span is an end
    // span; none in a table in no order), and the row it starts at with its width to the
    // next, never 0 in an ordered table. Without a table, every value, as its angle.
    struct TakenSpan {
        FLOAT64 low = std::numeric_limits<FLOAT64>::infinity();
        FLOAT64 high = -std::numeric_limits<FLOAT64>::infinity();
        FLOAT64 value = 0.0;
        FLOAT64 unwrapped_deg = 0.0;
        FLOAT64 step_deg = 0.0;
        FLOAT64 width = 0.0;
    };

    // For a value the span found last does not take, or whose angle along it is not
    // finite (a span wider than the largest number gives none near its ends).
    FLOAT64 untaken_angle_deg(FLOAT64 value) const;
    // For a table of one row or more.
    FLOAT64 searched_angle_deg(FLOAT64 value) const;
    FLOAT64 unbounded_angle_deg(FLOAT64 value) const;
    // Makes span i the one found last.
    void take_span(std::size_t i) const;
    // Whether the value lies past the first row, on the far side of it from the last; past
    // the last row, on the far side of it from the first. For two rows or more.
    FLOAT64 direction() const { return rows_.back().value - rows_.front().value; }
    bool before_first(FLOAT64 value) const { return (value - rows_.front().value) * direction() < 0.0; }
    bool after_last(FLOAT64 value) const { return (value - rows_.back().value) * direction() > 0.0; }
    // From a row at `unwrapped_deg`, of `from`, along its step to the next row, `width`
    // (not 0) further in value: in line and in the search alike, so that both give a value
    // the same angle to the bit.
    static FLOAT64 turned_deg(FLOAT64 unwrapped_deg, FLOAT64 step_deg, FLOAT64 from, FLOAT64 width, FLOAT64 value) {
        return unwrapped_deg + (value - from) / width * step_deg;
    }
    // From row i, at its unwrapped angle, along the step to row i + 1.
    FLOAT64 along(std::size_t i, FLOAT64 value) const {
        const Row& row = rows_[i];
        const FLOAT64 span = rows_[i + 1].value - row.value;
        return span == 0.0 ? row.unwrapped_deg : turned_deg(row.unwrapped_deg, row.step_deg, row.value, span, value);
    }
    // Where a value without a finite angle leaves the needle, unwrapped.
    FLOAT64 end_angle_deg(const CalibrationRow& end) const;

    std::vector<Row> rows_;
    // Every value a number and each above the one before, or each below: a value on a
    // span other than at its first row then lies on no span before it, nor on any span
    // when it lies beyond the last row. Values mostly move a little at a time, so the
    // span found last is looked at first.
    bool ordered_ = false;
    mutable TakenSpan taken_{};
    FLOAT64 highest_end_deg_ = 0.0;  // for such a value above 0
    FLOAT64 lowest_end_deg_ = 0.0;   // for any other
    FLOAT64 lowest_value_ = 0.0;
};

// The same for a table asked once.
FLOAT64 dial_angle_deg(std::span<const CalibrationRow> rows, FLOAT64 value);

// One update's turn from `shown_deg` toward `goal_deg` (both unwrapped): at most
// `max_degrees_per_tick`, or all the way when that is 0 or less.
inline FLOAT64 swept_angle_deg(FLOAT64 shown_deg, FLOAT64 goal_deg, SINT32 max_degrees_per_tick) {
    if (std::isnan(goal_deg)) return shown_deg;
    if (max_degrees_per_tick <= 0) return goal_deg;
    const FLOAT64 limit = max_degrees_per_tick;
    if (goal_deg > shown_deg + limit) return shown_deg + limit;
    if (goal_deg < shown_deg - limit) return shown_deg - limit;
    return goal_deg;
}

// Into [0, 360), for any angle; normalized_angle_deg's way past its quick cases.
FLOAT64 wrapped_angle_deg(FLOAT64 angle_deg);

// Into [0, 360).
inline FLOAT64 normalized_angle_deg(FLOAT64 angle_deg) {
    // What wrapping gives, without its cost, for the angles a needle mostly has.
    if (angle_deg >= 0.0 && angle_deg < 360.0) return angle_deg;
    if (angle_deg >= 360.0 && angle_deg < 720.0) return angle_deg - 360.0;  // exact there
    if (angle_deg < 0.0 && angle_deg > -360.0) {
        const FLOAT64 turned = angle_deg + 360.0;
        return turned < 360.0 ? turned : 0.0;  // -1e-17 + 360 rounds to 360
    }
    return wrapped_angle_deg(angle_deg);
}

// How a needle's bitmap is drawn. A needle with a calibration table is drawn pointing
// right, towards its table's points, so that one bitmap serves any dial; one without a
// table is a card, bug or knob drawn upright as it stands at 0, for a callback that turns
// it by degrees.
enum class NeedleBitmap { pointing_right, upright };

inline NeedleBitmap needle_bitmap(std::size_t table_rows) {
    return table_rows == 0 ? NeedleBitmap::upright : NeedleBitmap::pointing_right;
}

// The clockwise turn about its pivot that shows the bitmap at `angle_deg`: the angle less
// 90 degrees for a bitmap pointing right, the angle itself for an upright one.
FLOAT64 needle_bitmap_turn_deg(NeedleBitmap bitmap, FLOAT64 angle_deg);

}  // namespace panelhost
