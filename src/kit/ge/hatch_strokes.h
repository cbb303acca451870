#pragma once

#include "kit/ge/interval.h"
#include "kit/ge/point.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zkx {

/// A family of lines x = constant.
class OdGeHatchStrokes {
public:
    virtual ~OdGeHatchStrokes() = default;

    /// The positions of at least the lines within `range`, ascending.
    virtual std::vector<double> positionsIn(const OdGeInterval& range) const = 0;
};

/// x = first + k * step for every whole k. A step that is not finite and positive gives no lines, and neither does
/// one so small that the range would hold more than `kMaxLines`.
class OdGeEqualStepHatchStrokes final : public OdGeHatchStrokes {
public:
    static constexpr int kMaxLines = 1 << 16;

    OdGeEqualStepHatchStrokes(double first, double step) : first_(first), step_(step) {}
    std::vector<double> positionsIn(const OdGeInterval& range) const override;

private:
    double first_;
    double step_;
};

/// Lines at the positions given, whatever the range.
class OdGeNonEqualStepHatchStrokes final : public OdGeHatchStrokes {
public:
    explicit OdGeNonEqualStepHatchStrokes(std::vector<double> ascending) : positions_(std::move(ascending)) {}
    std::vector<double> positionsIn(const OdGeInterval&) const override { return positions_; }

private:
    std::vector<double> positions_;
};

struct OdGeBoundarySegment {
    OdGePoint2d start, end;
};

/// A piece of a line, and the numbers of the boundary segments on which it ends.
struct OdGeStroke {
    double x, yLow, yHigh;
    std::size_t lowSegment, highSegment;
};

/// The pieces of the family's lines that lie inside the closed loops of `boundary` by the even-odd rule, ordered by x
/// and then by y. A segment crosses a line when min x <= line + tolerance < max x, so that a shared vertex counts
/// once, and of two lines on the region's left and right edge only the left is kept. Millions of strokes are
/// answered as none.
std::vector<OdGeStroke> odGeHatchStrokes(std::span<const OdGeBoundarySegment> boundary, const OdGeHatchStrokes& family,
                                         double tolerance);

} // namespace zkx
