#pragma once

#include "acis/io/field_values.h"
#include "kit/ge/knot_vector.h"

namespace zkx::ACIS {

enum class AUXEnumBs_Form : std::int32_t { Open, Closed, Periodic, Unknown };
enum class AUXEnumBs_Sing : std::int32_t { None, Low, High, Both };

/// How much of its approximating B-spline a procedural curve or surface stores, from version 500.
enum class AUXEnumSave_Approx_Level : std::int32_t { Full, Summary, None, Historical, Optimal };

constexpr Vocabulary vocabularyOf(AUXEnumBs_Form)
{
    return {{"open", "closed", "periodic", "unknown"}};
}
constexpr Vocabulary vocabularyOf(AUXEnumBs_Sing)
{
    return {{"none", "low", "high", "both"}};
}
constexpr Vocabulary vocabularyOf(AUXEnumSave_Approx_Level)
{
    return {{"full", "summary", "none", "historical", "optimal"}};
}

/// "nullbs" (no spline at all), "nubs" and "nurbs".
enum class SplineKind { Null, Polynomial, Rational };

/// One parametric direction of a B-spline, as stored: the end knots count one less than those of a clamped spline.
struct SplineDirection {
    struct Knot {
        double value = 0;
        std::int32_t multiplicity = 0;
    };

    std::int32_t degree = 0;
    AUXEnumBs_Form closure = AUXEnumBs_Form::Open;
    std::vector<Knot> knots;

    /// Knots - degree + 1, which bad data makes negative.
    std::int64_t pointCount() const;

    /// Unbounded without knots.
    AUXInterval range() const;
};

/// All the knots of the direction, as the kit takes them.
OdGeKnotVector completeKnots(const SplineDirection& direction);

struct ControlPoint {
    OdGePoint3d position;
    double weight = 1;
};

class BS_2_3_Curve {
public:
    SplineKind kind = SplineKind::Null;
    SplineDirection direction;

    /// In the plane, z is 0.
    std::vector<ControlPoint> points;

    void transfer(FieldIo& io);

    /// The parameter of the curve's nearest point. Data that makes no curve raises OdResult::InvalidInput.
    double paramOf(const OdGePoint3d& point) const;

    /// The same curve, run the other way over the negated range.
    void reverse();

protected:
    explicit BS_2_3_Curve(int dimension) : dimension_(dimension) {}

private:
    int dimension_;
};

struct BS2_Curve : BS_2_3_Curve {
    BS2_Curve() : BS_2_3_Curve(2) {}
};

struct BS3_Curve : BS_2_3_Curve {
    BS3_Curve() : BS_2_3_Curve(3) {}
};

struct BS3_Surface {
    SplineKind kind = SplineKind::Null;

    /// A rational surface is always so in u.
    bool rationalInV = false;
    SplineDirection u, v;
    AUXEnumBs_Sing uSingularity = AUXEnumBs_Sing::None, vSingularity = AUXEnumBs_Sing::None;

    /// As stored: u runs fastest.
    std::vector<ControlPoint> points;

    void transfer(FieldIo& io);
};

/// The knots from which an approximation that is not stored can be made again.
using Summary_BS3_Curve = std::vector<double>;

struct Summary_BS3_Surface {
    Summary_BS3_Curve u, v;
};

/// The parameters at which the first, second and third derivative jump. They are stored from version 300.
struct Discontinuity_info {
    std::array<std::vector<double>, 3> lists;

    /// The third list gets `count` values. Made shorter it keeps the first; made longer it starts again, all 0.
    void resizeThirdList(std::size_t count);
    /// An index beyond the third list is Code::Missing.
    void setThirdListValue(std::size_t index, double value);

    void transfer(FieldIo& io);
};

} // namespace zkx::ACIS
