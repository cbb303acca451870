#pragma once

#include "kit/ge/interval.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace zkx {

/// The knots of a B-spline in ascending order, each as often as its multiplicity says.
class OdGeKnotVector {
public:
    static constexpr double kTolerance = 1e-9;

    OdGeKnotVector() = default;
    OdGeKnotVector(std::vector<double> knots) : knots_(std::move(knots)) {}
    OdGeKnotVector(std::initializer_list<double> knots) : knots_(knots) {}

    void append(double knot) { knots_.push_back(knot); }
    std::size_t size() const { return knots_.size(); }
    double operator[](std::size_t index) const { return knots_[index]; }
    const std::vector<double>& values() const { return knots_; }

    /// A knot closer than the tolerance to the distinct value before it counts as that one.
    std::vector<double> distinctKnots(std::vector<int>* multiplicities = nullptr) const;

private:
    std::vector<double> knots_;
};

/// The B-spline basis functions of one degree over one knot vector: one direction of a NURBS curve or surface.
class OdGeBSplineBasis {
public:
    static constexpr int kMaxDegree = 31;

    /// The functions `first` to `first` + degree, which are all that do not vanish at one parameter.
    struct Values {
        std::size_t first;
        std::array<double, kMaxDegree + 1> value;
        std::array<double, kMaxDegree + 1> slope;
    };

    /// The two functions of a straight line over [0, 1].
    OdGeBSplineBasis() = default;

    /// `count` functions need `count` + `degree` + 1 finite, ascending knots that leave a range of some length.
    /// Anything else raises OdResult::InvalidInput.
    OdGeBSplineBasis(int degree, const OdGeKnotVector& knots, std::size_t count);

    int degree() const { return degree_; }
    std::size_t count() const { return knots_.size() - degree_ - 1; }
    const OdGeKnotVector& knots() const { return knots_; }
    OdGeInterval range() const { return {knots_[degree_], knots_[count()]}; }

    /// The ends of the spans within the range, ascending.
    std::vector<double> breakpoints() const;

    /// `t` is clamped into the range.
    Values evaluate(double t) const;

    /// The mirror image, in which t has become -t.
    OdGeBSplineBasis reversed() const;

private:
    std::size_t spanAt(double t) const;

    int degree_ = 1;
    OdGeKnotVector knots_{0.0, 0.0, 1.0, 1.0};
};

/// Raises OdResult::InvalidInput unless there are no weights, or `count` finite and positive ones.
void checkNurbWeights(const std::vector<double>& weights, std::size_t count);

} // namespace zkx
