/*
 * Walks a gauge's elements and collects the value range per token and the failure keys. Each
 * calibrated record yields two end values, which widen puts in order, checks and merges into the
 * map.
 */
#include "host/engine/calibration_ranges.h"

#include <algorithm>
#include <cmath>

namespace panelhost {

namespace {

// Ends may come in either order. Token 0, infinite ends and equal ends are dropped, and so is a
// NaN in either place. Merging keeps one span, gaps included: 0 to 10 and 50 to 60 become 0 to 60.
void widen(std::map<SINT32, ValueRange>& ranges, SINT32 token, FLOAT64 a, FLOAT64 b) {
    const FLOAT64 low = std::min(a, b);
    const FLOAT64 high = std::max(a, b);
    if (token == 0 || !std::isfinite(low) || !std::isfinite(high) || !(low < high)) return;
    const auto [at, added] = ranges.try_emplace(token, ValueRange{low, high});
    if (added) return;
    at->second.low = std::min(at->second.low, low);
    at->second.high = std::max(at->second.high, high);
}

}  // namespace

std::map<SINT32, ValueRange> calibration_ranges(std::span<const TreeElement> elements) {
    std::map<SINT32, ValueRange> ranges;
    for (const TreeElement& element : elements) {
        switch (element.kind) {
            case ELEMENT_KIND_NEEDLE: {
                const auto& needle = *reinterpret_cast<const ELEMENT_NEEDLE*>(element.record);
                // The search for the lowest and highest row needs at least one row.
                if (needle.table == nullptr || needle.table_rows == 0) break;
                const std::span rows(needle.table, std::min<std::size_t>(needle.table_rows, MAX_TABLE_ROWS));
                // Taken by value, so the order of the rows does not matter.
                const auto [lowest, highest] = std::ranges::minmax(rows, {}, &NONLINEARITY::value);
                widen(ranges, needle.source.id, lowest.value, highest.value);
                break;
            }
            case ELEMENT_KIND_MOVING_IMAGE: {
                const auto& image = *reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(element.record);
                widen(ranges, image.source_x.id, image.min_x, image.max_x);
                widen(ranges, image.source_y.id, image.min_y, image.max_y);
                break;
            }
            case ELEMENT_KIND_ICON: {
                // Frame = value x scale cut toward zero, plus offset (element_display.h).
                const auto& icon = *reinterpret_cast<const ELEMENT_ICON*>(element.record);
                if (icon.scale == 0.0 || icon.frames < 2) break;
                // Solves the frame formula for the first and last frame: with scale 0.5, offset 2
                // and 5 frames, -4 to 4. A negative scale swaps the ends, which widen sorts.
                widen(ranges, icon.source.id, (0 - icon.offset) / icon.scale, (icon.frames - 1 - icon.offset) / icon.scale);
                break;
            }
            default: break;
        }
    }
    return ranges;
}

std::set<SINT32> failure_keys(std::span<const TreeElement> elements) {
    std::set<SINT32> keys;
    for (const TreeElement& element : elements) {
        for (const FAILURE_RECORD& failure : failure_rows(*element.record)) keys.insert(failure.key);
    }
    return keys;
}

}  // namespace panelhost
