/*
 * Intersects lines and circles with ellipses, parabolas and hyperbolas. Each public function goes
 * through `meet`, which first cuts the line or circle with the plane of the conic. If it lies
 * wholly in that plane, a coplanar solver sets up a polynomial and `pointsAtRoots` turns the roots
 * into points; otherwise the few points in the plane are filtered by whether they lie on the
 * conic. The coplanar solvers divide by a size of the conic, so the coefficients do not depend on
 * the scale of the model.
 */
#include "acis/model/geom/conic_intersections.h"

#include "acis/model/geom/half_angle.h"
#include "acis/model/geom/polynomial.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// The points of a form whose parameters are the roots. A multiple root is a touching point.
template <class Form> FormIntersection pointsAtRoots(const Form& form, const std::vector<PolyRoot>& roots)
{
    // No real root means that the curves do not meet, and is reported as such rather than as an
    // empty find.
    FormIntersection result{roots.empty() ? Meeting::none : Meeting::found};
    for (const PolyRoot& root : roots)
        result.records.addIntersectionPoint(form.pointAt(root.value), root.multiplicity >= 2);
    return result;
}

/// A line in the plane of the conic x² + yFactor·y² = a². It is measured from its point nearest to the centre, in
/// units of a or of that distance, so that the solver's tolerances hold at any scale.
FormIntersection meetCentralConic(const LineForm& line, const aPoint& center, const Frame& axes, double a,
                                  double yFactor)
{
    // `across` is the part of the offset at right angles to the line, so `center + nearest` is the
    // point of the line nearest to the centre.
    const aVector nearest = line.direction.decompose(line.point - center).across;
    const double unit = std::max(a, nearest.length()), radius = a / unit;
    const auto product = [&](const aVector& p, const aVector& q) {
        return p.dot(axes.u) * q.dot(axes.u) + yFactor * p.dot(axes.v) * q.dot(axes.v);
    };
    const aVector start = nearest / unit, &direction = line.direction;
    // Puts start + s·direction into the equation of the conic. For an ellipse with radii 2 and 1
    // and the line x = 1, this is 4s² - 0.75 = 0, so s is ±0.433, and ±0.866 after the scaling
    // back.
    Solution solution = solveQuadratic(product(direction, direction), 2 * product(start, direction),
                                       product(start, start) - radius * radius);
    // The roots are in units of `unit`, but the form below takes distances along the line, so they
    // must be scaled before the points are made.
    for (PolyRoot& root : solution.roots)
        root.value *= unit;
    return pointsAtRoots(LineForm{center + nearest, direction}, solution.roots);
}

FormIntersection intersectCoplanarLineEllipse(const LineForm& line, const EllipseForm& ellipse)
{
    // Multiplying x²/a² + y²/b² = 1 by a² leaves x² + (a/b)²y² = a².
    const double ratio = ellipse.a / ellipse.b;
    return meetCentralConic(line, ellipse.center, ellipse.axes, ellipse.a, ratio * ratio);
}

FormIntersection intersectCoplanarLineHyperbola(const LineForm& line, const HyperbolaForm& hyperbola)
{
    const double ratio = hyperbola.a / hyperbola.b;
    // The same equation with the sign of y² turned, which is what makes it a hyperbola.
    return meetCentralConic(line, hyperbola.center, hyperbola.axes, hyperbola.a, -ratio * ratio);
}

FormIntersection intersectCoplanarLineParabola(const LineForm& line, const ParabolaForm& parabola)
{
    const Frame& axes = parabola.axes;
    const aVector fromLine = (parabola.vertex - line.point) / parabola.focalDistance;
    // A line along the axis meets the parabola once, and the quadratic below would lose its
    // leading term. The offset along `axes.u` is 2t in units of the focal distance, hence the
    // half.
    if (alongEachOther(line.direction, axes.v))
        return FormIntersection::crossingAt({parabola.pointAt(-fromLine.dot(axes.u) / 2)});
    // The points of the line share one component along `sideways`, so requiring it of vertex +
    // 2t·u + t²·v leaves a quadratic in t. For the line one focal distance above the vertex it is
    // t² - 1 = 0, and the points lie 2 focal distances to either side.
    const aVector sideways = axes.w.cross(line.direction);
    return pointsAtRoots(parabola,
                         solveQuadratic(sideways.dot(axes.v), 2 * sideways.dot(axes.u), sideways.dot(fromLine)).roots);
}

/// The terms that the quartics of a circle with an ellipse and with a hyperbola share, in units of the conic's a.
struct CentralTerms {
    template <class Conic> CentralTerms(const CircleForm& circle, const Conic& conic)
    {
        // Runs from the centre of the circle to that of the conic; the signs of the terms with
        // `apart` depend on this direction.
        const aVector apart = (conic.center - circle.center) / conic.a;
        const double radius = circle.radius / conic.a;
        b = conic.b / conic.a;
        power = apart.squaredLength() - radius * radius;
        // These terms come from |apart + x·u + y·v|² = radius² with x and y written in t, the
        // tangent of half an angle, after the denominators are cleared. `constant` belongs to t⁰
        // and `quartic` to t⁴.
        constant = power + 1 + 2 * apart.dot(conic.axes.u);
        quartic = power + 1 - 2 * apart.dot(conic.axes.u);
        odd = 4 * b * apart.dot(conic.axes.v);
    }

    double b, power, constant, quartic, odd;
};

FormIntersection intersectCoplanarCircleEllipse(const CircleForm& circle, const EllipseForm& ellipse)
{
    const CentralTerms t(circle, ellipse);
    // Follows from x = (1 - t²)/(1 + t²) and y = 2bt/(1 + t²). For radii 2 and 1 and a concentric
    // circle of radius 1.5, the coefficients are 0.4375, 0, -2.125, 0, 0.4375, which have four
    // real roots in t.
    const double square = 2 * (2 * t.b * t.b + t.power - 1);
    return pointsAtRoots(ellipse, solveHalfAngleQuartic({t.constant, t.odd, square, t.odd, t.quartic}));
}

FormIntersection intersectCoplanarCircleHyperbola(const CircleForm& circle, const HyperbolaForm& hyperbola)
{
    const CentralTerms t(circle, hyperbola);
    // Here x = (1 + t²)/(1 - t²) and y = 2bt/(1 - t²). The changed denominator turns the signs of
    // `power` and 1 in this term, and of the cubic term below.
    const double square = 2 * (2 * t.b * t.b - t.power + 1);
    return pointsAtRoots(hyperbola, solveHalfAngleQuartic({t.constant, t.odd, square, -t.odd, t.quartic}));
}

FormIntersection intersectCoplanarCircleParabola(const CircleForm& circle, const ParabolaForm& parabola)
{
    const aVector apart = (parabola.vertex - circle.center) / parabola.focalDistance;
    const double radius = circle.radius / parabola.focalDistance;
    // The coefficients ascend from t⁰. They are those of |apart + 2t·u + t²·v|² - radius², which
    // has no cubic term.
    const std::array quartic{apart.squaredLength() - radius * radius, 4 * apart.dot(parabola.axes.u),
                             4 + 2 * apart.dot(parabola.axes.v), 0.0, 1.0};
    return pointsAtRoots(parabola, solvePolynomial(quartic).roots);
}

FormIntersection meetPlane(const LineForm& line, const PlaneForm& plane)
{
    return intersectLinePlane(line, plane);
}

FormIntersection meetPlane(const CircleForm& circle, const PlaneForm& plane)
{
    return intersectCirclePlane(circle, plane);
}

template <class Curve, class Conic>
FormIntersection meet(const Curve& curve, const Conic& conic, bool (*liesOn)(const aPoint&, const Conic&),
                      FormIntersection (*coplanar)(const Curve&, const Conic&))
{
    // The coplanar solvers ignore any offset from the plane, so they may be called only when the
    // whole curve lies in it. Otherwise a line leaves at most one candidate and a circle at most
    // two.
    const FormIntersection withPlane = meetPlane(curve, conic.plane());
    if (withPlane.isWhole())
        return coplanar(curve, conic);
    return withPlane.where([&](const aPoint& p) { return liesOn(p, conic); });
}

} // namespace

FormIntersection intersectLineEllipse(const LineForm& line, const EllipseForm& ellipse)
{
    // `Conic` is deduced from the form and from both functions, so a test or solver for another
    // kind of conic does not compile.
    return meet(line, ellipse, pointOnEllipse, intersectCoplanarLineEllipse);
}

FormIntersection intersectLineParabola(const LineForm& line, const ParabolaForm& parabola)
{
    return meet(line, parabola, pointOnParabola, intersectCoplanarLineParabola);
}

FormIntersection intersectLineHyperbola(const LineForm& line, const HyperbolaForm& hyperbola)
{
    return meet(line, hyperbola, pointOnHyperbola, intersectCoplanarLineHyperbola);
}

FormIntersection intersectCircleEllipse(const CircleForm& circle, const EllipseForm& ellipse)
{
    // In the plane of the ellipse a circle can give up to four points, one for each root of the
    // quartic.
    return meet(circle, ellipse, pointOnEllipse, intersectCoplanarCircleEllipse);
}

FormIntersection intersectCircleParabola(const CircleForm& circle, const ParabolaForm& parabola)
{
    return meet(circle, parabola, pointOnParabola, intersectCoplanarCircleParabola);
}

FormIntersection intersectCircleHyperbola(const CircleForm& circle, const HyperbolaForm& hyperbola)
{
    return meet(circle, hyperbola, pointOnHyperbola, intersectCoplanarCircleHyperbola);
}

} // namespace zkx::sat
